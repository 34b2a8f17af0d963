#pragma once
// What the Penman and Hargreaves screens share: boxes laid out in labelled
// rows inside frames, the latitude (txtLatitud, cobNS) and month (cobMes)
// inputs, the month kept between calculations, and the buttons
// "Calc&ular" and "&Limpiar" beside the common ones.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/comun/SeriePantalla.h"
#include "app/pantalla/Pantalla.h"

namespace pluvi {

class PantallaRadiacion : public Pantalla {
  Q_OBJECT
 public:
  PantallaRadiacion(const QString& nombre, QWidget* parent);

  // The month of the last calculation that named one (0: none yet).
  int Nmes() const { return Nmes_; }

 protected:
  QGroupBox* Marco(const char* nombre, const QString& titulo, int x, int y, int ancho, int alto);
  // A row of a frame: label at x, the box at xCaja (of `ancho`), the unit
  // after it; row r of the frame (0-based).
  QLineEdit* Fila(QGroupBox* marco, int r, const char* caja, const QString& etiqueta, const QString& unidad,
                  int x, int xCaja, int ancho, bool soloLectura);
  // The latitude row and the month row of the data frame.
  void FilasLatitudMes(QGroupBox* marco, int filaLatitud, int filaMes, int xCaja);
  // A refusal: its message, the focus on the named control.
  void Rechazar(const AvisoCalculo& aviso, const std::string& foco);
  // Latitude text back to "" (Limpiar), cobNS "N", cobMes "Enero".
  void LimpiarLatitudMes();

  virtual void Calcular() = 0;
  virtual void Limpiar() = 0;

  QLineEdit* txtLatitud_ = nullptr;
  QComboBox* cobNS_ = nullptr;
  QComboBox* cobMes_ = nullptr;
  QPushButton* bCalcular_ = nullptr;
  QPushButton* bLimpiar_ = nullptr;
  int Nmes_ = 0;
};

}  // namespace pluvi
