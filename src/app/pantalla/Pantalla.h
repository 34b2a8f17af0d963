#pragma once
// A calculation screen: a plain top-level widget carrying the four common
// buttons (menu, calculator, print, report). Each screen subclasses it, lays
// out its own controls, and supplies its load and report procedures.
#include <QPushButton>
#include <QWidget>
#include <initializer_list>

#include "app/plataforma/VentanaConEstado.h"

class QGroupBox;
class QLabel;
class QStatusBar;

namespace pluvi {

class Pantalla : public QWidget, public VentanaConEstado {
  Q_OBJECT
 public:
  // `nombre` is the screen's window name (frmDisNormal...); the caption comes
  // from the screen catalogue.
  explicit Pantalla(const QString& nombre, QWidget* parent = nullptr);

  // Load procedure: runs every time the window is built (first showing and
  // every showing after a close).
  virtual void Cargar() {}
  // Report procedure run by "&Reporte" after the report window is shown.
  virtual void Reporte();

  QPushButton* bMenu() const { return bMenu_; }
  QPushButton* bCalculadora() const { return bCalculadora_; }
  QPushButton* bImprimir() const { return bImprimir_; }
  QPushButton* bReporte() const { return bReporte_; }

  // Status bar of the grid screens, built on first use along the bottom of
  // the window: panels "mensaje" (text), "tiempo" and "fecha" (clock).
  QStatusBar* StatusBar1() override;
  // Text of the panel "mensaje".
  void MensajeEstado(const QString& texto) override;

 signals:
  // The screen's requests to the shell, forwarded to Navegacion.
  void MenuPrincipalPedido();
  void CalculadoraPedida();
  void VentanaReportePedida();

 protected:
  // Area for the screen's own controls; the common buttons sit below it until
  // the screen places them itself.
  QWidget* Zona() const { return zona_; }
  // The row that holds the common buttons, for screens that want to add their
  // own action buttons beside them.
  QWidget* FilaBotones() const { return filaBotones_; }
  // Moves buttons into a new frame of the button row, at `posicion` of the
  // row; `titulo` may be empty (a frame with no caption).
  QGroupBox* MarcoDeBotones(const char* nombre, const QString& titulo, std::initializer_list<QPushButton*> botones,
                            int posicion);

 private:
  void MenuPrincipal();
  void ImprimirPantalla();
  void GenerarReporte();

  QWidget* zona_ = nullptr;
  QWidget* filaBotones_ = nullptr;
  QPushButton* bMenu_ = nullptr;
  QPushButton* bCalculadora_ = nullptr;
  QPushButton* bImprimir_ = nullptr;
  QPushButton* bReporte_ = nullptr;
  QStatusBar* statusBar1_ = nullptr;
  QLabel* panelMensaje_ = nullptr;
};

}  // namespace pluvi

// A screen whose contents have not been built yet: its caption and the four
// common buttons only.
#define PLUVI_PANTALLA_BASICA(clase)                  \
  class clase : public ::pluvi::Pantalla {            \
   public:                                            \
    explicit clase(QWidget* parent = nullptr)         \
        : ::pluvi::Pantalla(QStringLiteral(#clase), parent) {} \
  };
