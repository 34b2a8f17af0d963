#include "precipitation/PantallaAreal.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "comun/PiezasPantalla.h"
#include "datafiles/ArchivosPantalla.h"
#include "grid/GridIngreso.h"
#include "plataforma/Twips.h"
#include "shell/ReportePantalla.h"

namespace pluvi {
namespace {

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto, const char* estilo, int x,
                 int y) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(nombre);
  l->setStyleSheet(estilo);
  Colocar(l, x, y);
  return l;
}

QLineEdit* Caja(QWidget* padre, const char* nombre, int x, int y, int ancho) {
  auto* c = new QLineEdit(padre);
  c->setObjectName(nombre);
  c->setAlignment(Qt::AlignCenter);
  Colocar(c, x, y, ancho, 315);
  return c;
}

}  // namespace

PantallaAreal::PantallaAreal(const ConfiguracionAreal& cfg, QWidget* parent)
    : PantallaGrid(QString::fromLatin1(cfg.pantalla), parent), cfg_(cfg) {
  QWidget* z = Zona();
  const bool isoyetas = cfg_.metodo == MetodoAreal::Isoyetas;

  Etiqueta(z, "lblIngreso", QString::fromUtf8(cfg_.encabezado), "color: blue; font-weight: bold;", 600, 240);
  Etiqueta(z, "lblNota", QStringLiteral("Nota:"), "color: red; font-weight: bold;", 600, 600);
  Etiqueta(z, "lblNota1", QStringLiteral("Una vez que digite el dato, presionar ENTER"), "color: red;", 1200,
           600);
  if (isoyetas)
    Etiqueta(z, "lblIsoyetaInicial", QStringLiteral("(isoyeta inicial)"), "color: black;", 1320, 1020);

  // Result frame on the right of the grid.
  const int xDerecha = grid_->grdt()->geometry().right() + 1 + TwipsAPixeles(480, z);
  const int xd = PixelesATwips(xDerecha, z);
  auto* marco = new QGroupBox(QString::fromUtf8(cfg_.marcoResultado), z);
  marco->setObjectName("fraResultado");
  marco->setStyleSheet("QGroupBox { color: blue; }");
  Colocar(marco, xd, 1320, 4440, 960);
  Etiqueta(marco, "lblPprom", QStringLiteral("Precipitación promedio: "), "color: black;", 120, 420);
  txtPprom_ = Caja(marco, "txtPprom", 2160, 380, 1500);
  txtPprom_->setReadOnly(true);
  Etiqueta(marco, "lblUnidad", QStringLiteral("mm"), "color: black;", 3780, 420);

  if (isoyetas) {
    Etiqueta(z, "lblUltimaIsoyeta", QStringLiteral("Valor de la última isoyeta (mm):"), "color: blue;", xd,
             2640);
    txtUltimaIsoyeta_ = Caja(z, "txtUltimaIsoyeta", xd, 2940, 1500);
    Etiqueta(z, "lblIsoyetaFinal", QStringLiteral("(isoyeta final)"), "color: black;", xd + 1620, 2980);
  }

  // The button frames go below the grid.
  const int bajoGrid = PixelesATwips(grid_->grdt()->geometry().bottom() + 1, z) + 240;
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
    auto r = RegistrosAreal(cfg_.metodo, FilasGrid(),
                            txtUltimaIsoyeta_ ? S(txtUltimaIsoyeta_->text()) : std::string());
    if (!r) return Preparacion::Falla;
    valores = std::move(*r);
    return Preparacion::Bien;
  };
  ConectarArchivos(e);

  connect(b.bCalcular, &QPushButton::clicked, this, &PantallaAreal::Calcular);
  connect(b.bLimpiar, &QPushButton::clicked, this, &PantallaAreal::Limpiar);
  if (txtUltimaIsoyeta_)
    connect(txtUltimaIsoyeta_, &QLineEdit::returnPressed, this, [this] { bCalcular_->setFocus(); });
}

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

std::vector<std::vector<std::string>> PantallaAreal::FilasGrid() {
  grid_->ConfirmarEditor();
  const int n = grid_->NumDatos();
  const int k = ColumnasAreal(cfg_.metodo);
  // One row past the capacity is enough to refuse the grid.
  const int leidas = std::min(n, CapacidadAreal(cfg_.metodo) + 1);
  std::vector<std::vector<std::string>> filas(static_cast<std::size_t>(std::max(leidas, 0)));
  for (int r = 1; r <= leidas; ++r)
    for (int c = 1; c <= k; ++c) filas[static_cast<std::size_t>(r - 1)].push_back(S(grid_->TextMatrix(r, c)));
  return filas;
}

void PantallaAreal::Calcular() {
  const std::string ultima = txtUltimaIsoyeta_ ? S(txtUltimaIsoyeta_->text()) : std::string();
  const ResultadoAreal r = CalcularAreal(cfg_.metodo, FilasGrid(), ultima);
  if (MostrarAviso(r.aviso)) {
    if (r.foco == FocoAreal::UltimaIsoyeta && txtUltimaIsoyeta_)
      txtUltimaIsoyeta_->setFocus();
    else
      grid_->grdt()->setFocus();
    return;
  }
  txtPprom_->setText(Q(r.texto));
}

void PantallaAreal::Reporte() {
  grid_->ConfirmarEditor();
  const int n = std::max(grid_->NumDatos(), 0);
  ReportePantalla rep(windowTitle(), n);
  if (rep.Fallo()) return;
  const int columnas = grid_->Cols();
  FilasTexto datos;
  datos.reserve(static_cast<std::size_t>(n));
  for (int r = 1; r <= n; ++r) {
    std::vector<std::string> fila;
    for (int c = 0; c < columnas; ++c) fila.push_back(S(grid_->TextMatrix(r, c)));
    datos.push_back(std::move(fila));
  }
  rep.Texto(Q(CuerpoReporteAreal(cfg_.metodo, datos,
                                 txtUltimaIsoyeta_ ? S(txtUltimaIsoyeta_->text()) : std::string(),
                                 S(txtPprom_->text()))));
  // The report reads the cells as the user would walk them: the cursor ends
  // on the last cell read.
  if (n > 0) {
    grid_->SetRow(n);
    grid_->SetCol(columnas - 1);
  }
}

}  // namespace pluvi
