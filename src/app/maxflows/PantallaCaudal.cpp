#include "app/maxflows/PantallaCaudal.h"

#include <QTabWidget>

#include <algorithm>

#include "app/pantalla/BotonesParametros.h"
#include "app/comun/Colocacion.h"
#include "app/comun/SerieGrid.h"
#include "app/comun/TextoQt.h"
#include "app/grid/GridIngreso.h"
#include "core/statistics/PantallasParametros.h"
#include "app/datafiles/ArchivosPantalla.h"
#include "app/maxflows/PestanaCaudal.h"
#include "app/maxflows/PestanaCoeficiente.h"
#include "app/maxflows/PestanaIntensidad.h"
#include "app/maxflows/PestanaIntensidadDyckPeschke.h"
#include "core/maxflows/ReporteCaudal.h"
#include "app/plataforma/Twips.h"
#include "app/pantalla/ReportePantalla.h"

namespace pluvi {

namespace {
constexpr int kAnchoPestanas = 15600;  // twips
}  // namespace

PantallaCaudal::PantallaCaudal(const QString& nombre, ParametrosPantallaCaudal parametros, QWidget* parent)
    : PantallaGrid(nombre, parent), parametros_(parametros) {
  QWidget* z = Zona();
  z->setMinimumSize(TwipsAPixeles(kAnchoPestanas + 240, z), TwipsAPixeles(kAltoZona, z));
  Colocar(SSTab1_, 120, 120, kAnchoPestanas, kFilaBotones - 240);

  // Built first because the other tabs take its pointer in their constructors.
  caudal_ = new PestanaCaudal(SSTab1_->widget(0), parametros_.metodo);
  coeficiente_ = new PestanaCoeficiente(SSTab1_->widget(1), parametros_.metodo, caudal_);
  // One of the two intensity pointers is set here and the other stays null for the life of the
  // screen. CargarMatrices, CambioPestana and Limpiar use the remaining one without a further
  // check.
  if (parametros_.dyckPeschke)
    dyckPeschke_ = new PestanaIntensidadDyckPeschke(SSTab1_->widget(2), grid_, caudal_);
  else
    intensidad_ = new PestanaIntensidad(SSTab1_->widget(2), grid_, caudal_);

  const BotonesParametros b = MontarBotones(this, z, false, false);
  FilaBotones()->hide();
  StatusBar1();
  // The last step of the Enter chain can be set only now, since the button did not exist when the
  // flow tab was built.
  caudal_->FijarDestinoIntensidad(b.bCalcular);
  // "Calcular" works out Q from the boxes of its tab; the intensity grid is
  // read by "Calcular I" on its own tab.
  GridIngreso::MarcarSinLectura(b.bCalcular);

  // The file procedures run the screen's procedures by name; a load or an
  // import also gives the trio count the report lists.
  EnlaceArchivos archivos;
  archivos.pantalla = this;
  archivos.grid = grid_;
  if (intensidad_) archivos.fijarNumDatos = [this](int n) { intensidad_->FijarNumTrios(n); };
  ConectarArchivos(archivos);

  connect(b.bCalcular, &QPushButton::clicked, this, &PantallaCaudal::Calcular);
  connect(b.bLimpiar, &QPushButton::clicked, this, &PantallaCaudal::Limpiar);
  connect(SSTab1_, &QTabWidget::currentChanged, this, &PantallaCaudal::CambioPestana);
}

void PantallaCaudal::Cargar() {
  coeficiente_->Iniciar();
  PantallaGrid::Cargar();
  if (dyckPeschke_) {
    dyckPeschke_->InicializarIDT();
    dyckPeschke_->InicializarEcua();
  }
  // Qt emits currentChanged only when the index really changes, so a load made on the first tab
  // does not run CambioPestana.
  SSTab1_->setCurrentIndex(0);
}

bool PantallaCaudal::CargarMatrices() {
  return dyckPeschke_ ? dyckPeschke_->CargarMatrices() : intensidad_->CargarMatrices();
}

// Does nothing on a Dyck-Peschke screen, so running it by name is harmless on either kind; the two
// procedures below do the same for trio screens.
void PantallaCaudal::OcultarEcuacion() {
  if (intensidad_) intensidad_->OcultarEcuacion();
}

void PantallaCaudal::InicializarEcua() {
  if (dyckPeschke_) dyckPeschke_->InicializarEcua();
}

void PantallaCaudal::InicializarIDT() {
  if (dyckPeschke_) dyckPeschke_->InicializarIDT();
}

void PantallaCaudal::Calcular() { caudal_->Calcular(); }

// Clears the visible tab alone; what the other tabs hold is left as it is.
void PantallaCaudal::Limpiar() {
  switch (SSTab1_->currentIndex()) {
    case 0:
      caudal_->Limpiar();
      break;
    case 1:
      coeficiente_->ReiniciarC();
      break;
    default:
      if (dyckPeschke_)
        dyckPeschke_->Limpiar();
      else
        intensidad_->Limpiar();
      break;
  }
}

void PantallaCaudal::CambioPestana(int indice) {
  switch (indice) {
    case 0:
      caudal_->Foco();
      break;
    case 1:
      coeficiente_->Foco();
      break;
    default:
      if (dyckPeschke_)
        dyckPeschke_->Foco();
      else
        intensidad_->Foco();
      break;
  }
}

// The open cell editor is confirmed first so that a value still being typed is in the grid when
// the rows are read. The trio report goes out as one text; the Dyck-Peschke one in two, with the
// data count fixed in between.
void PantallaCaudal::Reporte() {
  grid_->ConfirmarEditor();
  ReportePantalla rep(windowTitle(), kMaxGrupos - 1);
  if (rep.Fallo()) return;
  const MetodoCaudal m = parametros_.metodo;
  const std::string apertura = AperturaReporteCaudal(m, coeficiente_->FilasReporte(),
                                                     coeficiente_->TextoCPonderado(),
                                                     coeficiente_->TextoAreaTotal());
  if (intensidad_) {
    rep.Texto(Q(apertura + SeccionIntensidadRegistros(intensidad_->Opcion(), intensidad_->FilasTrios(),
                                                       intensidad_->Textos()) +
                ResultadosReporteCaudal(m, caudal_->Textos())));
    return;
  }
  rep.Texto(Q(apertura));
  // Two grid rows are not data: 12 rows give n = 10, and a grid of two rows or fewer gives 0
  // instead of a negative count.
  const int n = std::max(grid_->Rows() - 2, 0);
  if (!rep.FijarNumDatos(n)) return;
  rep.Texto(Q(SeccionDyckPeschkeCaudal(m, FilasDatosReporte(*grid_, n), dyckPeschke_->FilasOrdenadas(n),
                                       dyckPeschke_->FilaEcuacion(), dyckPeschke_->Textos(),
                                       caudal_->Textos())));
}

}  // namespace pluvi
