/*
 * Builds an areal-rainfall screen from its configuration and runs its calculation, file hooks and
 * report. Calcular passes the grid's texts and the last isohyet to CalcularAreal and shows either
 * a notice, with the focus moved to the input concerned, or the mean. A watcher empties the mean
 * when those inputs change, so the report, which prints the box as it stands, does not pair an old
 * mean with new data. Saving reads the rows through the same FilasGrid as calculating. Except with
 * the isohyet method txtUltimaIsoyeta_ stays null, and code touching it must allow for that.
 */
#include "app/precipitation/PantallaAreal.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainterPath>
#include <QPushButton>
#include <QTableWidget>

#include "app/comun/Avisos.h"
#include "app/pantalla/BotonesParametros.h"
#include "app/comun/Cajas.h"
#include "app/comun/Colocacion.h"
#include "app/comun/Etiquetas.h"
#include "app/comun/LecturaCajas.h"
#include "app/comun/SerieGrid.h"
#include "app/comun/TextoQt.h"
#include "app/comun/VigiaEntradas.h"
#include "core/statistics/PantallasParametros.h"
#include "app/datafiles/ArchivosPantalla.h"
#include "app/grid/GridIngreso.h"
#include "app/plataforma/Twips.h"
#include "app/comun/Ilustracion.h"
#include "app/pantalla/ReportePantalla.h"

namespace pluvi {
namespace {

// The screen's illustration: a basin with its stations, their Thiessen
// polygons or its isohyets, by the method.
class IlustracionAreal : public Ilustracion {
 public:
  IlustracionAreal(MetodoAreal metodo, QWidget* padre) : Ilustracion(padre), metodo_(metodo) {}

 protected:
  void Dibujar(QPainter& p, double w, double h) override {
    auto punto = [w, h](double x, double y) { return QPointF(w * x, h * y); };
    QPainterPath cuenca;
    cuenca.moveTo(punto(0.10, 0.55));
    cuenca.cubicTo(punto(0.10, 0.15), punto(0.55, 0.05), punto(0.80, 0.18));
    cuenca.cubicTo(punto(0.98, 0.30), punto(0.92, 0.80), punto(0.62, 0.88));
    cuenca.cubicTo(punto(0.35, 0.96), punto(0.10, 0.85), punto(0.10, 0.55));
    p.setBrush(QColor(225, 240, 215));
    p.setPen(QPen(QColor(60, 110, 40), 2));
    p.drawPath(cuenca);
    // From here drawing is cut at the basin's outline, so the ellipses and the polygon sides can
    // run past it and still appear to end on the border.
    p.setClipPath(cuenca);
    if (metodo_ == MetodoAreal::Isoyetas) {
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(Qt::blue, 1));
      const QPointF centro = punto(0.55, 0.50);
      for (int i = 1; i <= 3; ++i) {
        p.drawEllipse(centro, w * 0.14 * i, h * 0.12 * i);
        // The label sits just inside the top of its ellipse, and the values fall outwards: i = 1,
        // 2, 3 gives 40, 30 and 20 mm.
        p.drawText(centro + QPointF(-16, -h * 0.12 * i + 11), QStringLiteral("%1 mm").arg(50 - 10 * i));
      }
      return;
    }
    if (metodo_ == MetodoAreal::Thiessen) {
      p.setPen(QPen(Qt::darkRed, 1, Qt::DashLine));
      p.drawLine(punto(0.45, 0.0), punto(0.50, 0.55));
      p.drawLine(punto(0.50, 0.55), punto(0.0, 0.70));
      p.drawLine(punto(0.50, 0.55), punto(0.62, 1.0));
      p.drawLine(punto(0.50, 0.55), punto(1.0, 0.40));
    }
    // Stations come after the clip is lifted, otherwise a name reaching over the outline would be
    // cut off.
    p.setClipping(false);
    p.setPen(Qt::black);
    p.setBrush(Qt::red);
    const QPointF estaciones[] = {punto(0.28, 0.40), punto(0.60, 0.28), punto(0.75, 0.62), punto(0.40, 0.75)};
    for (int i = 0; i < 4; ++i) {
      p.drawEllipse(estaciones[i], 3, 3);
      // arg() replaces both %1 markers at once, so i = 0 gives "P1, A1".
      const QString nombre = metodo_ == MetodoAreal::Thiessen ? QStringLiteral("P%1, A%1").arg(i + 1)
                                                              : QStringLiteral("P%1").arg(i + 1);
      p.drawText(estaciones[i] + QPointF(6, 4), nombre);
    }
  }

 private:
  MetodoAreal metodo_;
};

}  // namespace

PantallaAreal::PantallaAreal(const ConfiguracionAreal& cfg, QWidget* parent)
    : PantallaGrid(QString::fromLatin1(cfg.pantalla), parent), cfg_(cfg) {
  QWidget* z = Zona();
  const bool isoyetas = cfg_.metodo == MetodoAreal::Isoyetas;

  EtiquetaPantalla(z, "lblIngreso", QString::fromUtf8(cfg_.encabezado), 600, 240,
                   "color: blue; font-weight: bold;");
  EtiquetaPantalla(z, "lblNota", QStringLiteral("Nota:"), 600, 600, "color: red; font-weight: bold;");
  EtiquetaPantalla(z, "lblNota1", QStringLiteral("Una vez que digite el dato, presionar ENTER"), 1200, 600,
                   "color: red;");
  if (isoyetas) EtiquetaPantalla(z, "lblIsoyetaInicial", QStringLiteral("(isoyeta inicial)"), 1320, 1020);

  // Result frame on the right of the grid.
  const int xDerecha = grid_->grdt()->geometry().right() + 1 + TwipsAPixeles(480, z);
  // Geometry is read in pixels but the placing helpers take twips, hence the conversion back.
  const int xd = PixelesATwips(xDerecha, z);
  auto* marco = new QGroupBox(QString::fromUtf8(cfg_.marcoResultado), z);
  marco->setObjectName("fraResultado");
  marco->setStyleSheet("QGroupBox { color: blue; }");
  auto* lblPprom = EtiquetaPantalla(marco, "lblPprom", QStringLiteral("Precipitación promedio: "), 120, 420);
  const int xCaja = TrasEtiquetas({lblPprom});
  txtPprom_ = CajaPantalla(marco, "txtPprom", xCaja, 380, 1500);
  txtPprom_->setReadOnly(true);
  EtiquetaPantalla(marco, "lblUnidad", QStringLiteral("mm"), xCaja + 1620, 420);
  // Placed last because its width follows from the measured caption: the box starts at xCaja, the
  // unit 1620 twips further on, and 600 more leave room for "mm".
  Colocar(marco, xd, 1320, xCaja + 1620 + 600, 960);

  if (isoyetas) {
    EtiquetaPantalla(z, "lblUltimaIsoyeta", QStringLiteral("Valor de la última isoyeta (mm):"), xd, 2640,
                     "color: blue;");
    txtUltimaIsoyeta_ = CajaPantalla(z, "txtUltimaIsoyeta", xd, 2940, 1500);
    EtiquetaPantalla(z, "lblIsoyetaFinal", QStringLiteral("(isoyeta final)"), xd + 1620, 2980);
  }

  auto* ilustracion = new IlustracionAreal(cfg_.metodo, z);
  ilustracion->setObjectName("picIlustracion");
  Colocar(ilustracion, xd, 3600, 4440, 2700);

  // The button frames go below the grid.
  const int bajoGrid = PixelesATwips(grid_->grdt()->geometry().bottom() + 1, z) + 240;
  // The usual button row is kept unless the grid reaches lower; then the buttons move down to 240
  // twips below it.
  const int fila = std::max(kFilaBotones, bajoGrid);
  const BotonesParametros b = MontarBotones(this, z, false, false, fila);
  FilaBotones()->hide();
  bCalcular_ = b.bCalcular;
  z->setMinimumSize(std::max(TwipsAPixeles(11880, z), marco->geometry().right() + 1 + TwipsAPixeles(240, z)),
                    TwipsAPixeles(fila + 1215 + 240, z));

  EnlaceArchivos e;
  e.pantalla = this;
  e.grid = grid_;
  e.procedimientos = {{"IniciarResto", [this] { IniciarResto(); }},
                      {"IniciarUltimaIsoyeta", [this] { IniciarUltimaIsoyeta(); }}};
  // CargarMatrices of the save: the grid's rows, and the last isohyet as the
  // trailing record; more rows than the arrays hold fail the save.
  e.prepararGuardado = [this](std::vector<double>& valores) {
    // Too many rows give an empty result, and the save is refused before `valores` is touched.
    auto r = RegistrosAreal(cfg_.metodo, FilasGrid(),
                            TextoUltimaIsoyeta());
    if (!r) return Preparacion::Falla;
    valores = std::move(*r);
    return Preparacion::Bien;
  };
  ConectarArchivos(e);

  connect(b.bCalcular, &QPushButton::clicked, this, &PantallaAreal::Calcular);
  connect(b.bLimpiar, &QPushButton::clicked, this, &PantallaAreal::Limpiar);
  if (txtUltimaIsoyeta_)
    connect(txtUltimaIsoyeta_, &QLineEdit::returnPressed, this, [this] { bCalcular_->setFocus(); });
  // The mean rainfall belongs to the pairs and the last isohyet shown.
  (new VigiaEntradas(this, [this] { txtPprom_->clear(); }))->Vigilar(grid_).Vigilar(txtUltimaIsoyeta_);
}

// The base load prepares the grid first; only the mean is emptied here, not the last isohyet.
void PantallaAreal::Cargar() {
  PantallaGrid::Cargar();
  IniciarResto();
}

void PantallaAreal::IniciarResto() { txtPprom_->clear(); }

void PantallaAreal::IniciarUltimaIsoyeta() {
  if (txtUltimaIsoyeta_) txtUltimaIsoyeta_->clear();
}

void PantallaAreal::Limpiar() {
  grid_->IniciarGrid();
  IniciarResto();
  IniciarUltimaIsoyeta();
}

std::string PantallaAreal::TextoUltimaIsoyeta() const {
  return txtUltimaIsoyeta_ ? S(txtUltimaIsoyeta_->text()) : std::string();
}

// Asks for one row above the capacity, so that an overfull grid arrives as too many rows and can
// be refused instead of being cut to a size that looks valid.
std::vector<std::vector<std::string>> PantallaAreal::FilasGrid() {
  return TextosDatosGrid(*grid_, ColumnasAreal(cfg_.metodo), CapacidadAreal(cfg_.metodo) + 1);
}

// An unreadable box ends the calculation before the grid is read. When a notice is shown the mean
// is not written, and the focus goes to the last isohyet if that is at fault, else to the cell
// named by the result, else to the grid as a whole. Row 0 means that no cell was named.
void PantallaAreal::Calcular() {
  if (!CajasLegibles({txtUltimaIsoyeta_})) return;
  const ResultadoAreal r = CalcularAreal(cfg_.metodo, FilasGrid(), TextoUltimaIsoyeta());
  if (MostrarAviso(r.aviso)) {
    if (r.foco == FocoAreal::UltimaIsoyeta && txtUltimaIsoyeta_)
      txtUltimaIsoyeta_->setFocus();
    else if (r.fila > 0)
      grid_->EnfocarCelda(r.fila, r.columna);
    else
      grid_->grdt()->setFocus();
    return;
  }
  txtPprom_->setText(Q(r.texto));
}

// The open editor is committed before counting, or the value being typed would be missing from the
// report. A negative count is taken as zero. Nothing is recalculated: if the data changed after
// the last calculation, the mean is printed empty.
void PantallaAreal::Reporte() {
  grid_->ConfirmarEditor();
  const int n = std::max(grid_->NumDatos(), 0);
  ReportePantalla rep(windowTitle(), n);
  if (rep.Fallo()) return;
  const FilasTexto datos = RecorrerFilasReporte(*grid_, n);
  rep.Texto(Q(CuerpoReporteAreal(cfg_.metodo, datos,
                                 TextoUltimaIsoyeta(),
                                 S(txtPprom_->text()))));
}

}  // namespace pluvi
