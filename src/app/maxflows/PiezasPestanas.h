#pragma once
// The small widget makers the tabs of the rainfall-runoff screens share.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>

#include "app/comun/Colocacion.h"
#include "app/comun/LecturaCajas.h"
#include "app/plataforma/Mensajes.h"

namespace pluvi::pestanas {

inline const QString kTituloError = QStringLiteral("Error");
inline const QString kTituloDatoInadecuado = QStringLiteral("Error por dato inadecuado");

inline QLabel* Etiqueta(QWidget* padre, const QString& texto, int x, int y, const char* nombre = nullptr,
                        const char* estilo = nullptr) {
  auto* l = new QLabel(texto, padre);
  if (nombre) l->setObjectName(nombre);
  if (estilo) l->setStyleSheet(estilo);
  Colocar(l, x, y);  // sized after the style, so a bold text shows whole
  return l;
}

inline constexpr const char* kAzulNegrita = "color: blue; font-weight: bold;";
inline constexpr const char* kRojoNegrita = "color: red; font-weight: bold;";

inline QLineEdit* Caja(QWidget* padre, const char* nombre, int x, int y, int ancho = 1100) {
  auto* c = new QLineEdit(padre);
  c->setObjectName(nombre);
  Colocar(c, x, y, ancho, 300);
  return c;
}

inline QGroupBox* Marco(QWidget* padre, const char* nombre, const QString& titulo, int x, int y, int ancho,
                        int alto) {
  auto* g = new QGroupBox(titulo, padre);
  g->setObjectName(nombre);
  g->setStyleSheet("QGroupBox { color: blue; }");
  Colocar(g, x, y, ancho, alto);
  return g;
}

inline QRadioButton* BotonOpcion(QWidget* padre, const char* nombre, const QString& texto, int x, int y) {
  auto* o = new QRadioButton(texto, padre);
  o->setObjectName(nombre);
  o->setStyleSheet("color: black;");
  Colocar(o, x, y);
  return o;
}

// A box that cannot be read: an empty one refused with its message, emptied
// (blanks too) and focused; a text that is not wholly one number refused
// naming the box, as every screen refuses it.
inline bool Vacia(QLineEdit* caja, const QString& texto, const QString& titulo,
                  QMessageBox::Icon icono = QMessageBox::Information, bool vaciar = true) {
  if (!caja->text().isEmpty()) return !CajasLegibles({caja});
  MostrarMensaje(texto, titulo, icono);
  if (vaciar) caja->clear();
  caja->setFocus();
  return true;
}

// Unchooses every option of a group (none shown chosen).
template <class C>
inline void Desmarcar(const C& opciones) {
  for (QRadioButton* o : opciones) {
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(true);
  }
}

}  // namespace pluvi::pestanas
