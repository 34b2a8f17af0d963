/*
 * Looks up the screen's grid configuration by name and narrows one container pointer step by step,
 * so that the year box and the grid end up inside the same widget. The same name picks the tab
 * titles. After construction the work passes to the grid object, and a null txtanno_ is what marks
 * a screen without a start year.
 */
#include "app/pantalla/PantallaGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <initializer_list>

#include "core/grid/ConfiguracionGrid.h"
#include "app/plataforma/Twips.h"

namespace pluvi {
namespace {

struct PaginasPantalla {
  const char* pantalla;
  // The titles are in tab order. The list doesn't own its strings' array, which lasts because
  // kPaginas lives at namespace scope.
  std::initializer_list<const char*> titulos;
};

// Tab pages of the screens whose grid lies on a page of SSTab1.
const PaginasPantalla kPaginas[] = {
    {"frmAutoregresivo", {"Generar serie sintética", "Graficar series"}},
    {"frmAutoregTrans", {"Generar serie sintética", "Graficar series"}},
    {"frmIntensidadMax", {"Ingreso de datos y cálculo ecuación Imax", "Resultados y gráfico Imax-D-T"}},
    {"frmDyckPeschkeImax", {"Ingreso de datos y cálculo ecuación Imax", "Resultados y gráfico Imax-D-T"}},
    {"frmQmaxRacional", {"Cálculo de Q", "Cálculo de C", "Cálculo de I"}},
    {"frmQmaxMacMath", {"Cálculo de Q", "Cálculo de C", "Cálculo de I"}},
    {"frmQmaxRacDyckPeschke", {"Cálculo de Q", "Cálculo de C", "Cálculo de I con Dyck y Peschke"}},
    {"frmQmaxMacMathDyckPeschke", {"Cálculo de Q", "Cálculo de C", "Cálculo de I con Dyck y Peschke"}},
};

}  // namespace

PantallaGrid::PantallaGrid(const QString& nombre, QWidget* parent) : Pantalla(nombre, parent) {
  const std::string clave = nombre.toStdString();
  const ConfiguracionGrid* cfg = BuscarConfiguracionGrid(clave);
  // Without a configuration the grid goes straight into the zone, with neither tabs nor year box.
  QWidget* contenedor = Zona();
  if (cfg && cfg->contenedor != ContenedorGrid::Ventana) {
    SSTab1_ = new QTabWidget(Zona());
    SSTab1_->setObjectName(QStringLiteral("SSTab1"));
    // Every page caption shows whole: the control is never narrower than its tabs.
    SSTab1_->tabBar()->setUsesScrollButtons(false);
    std::vector<QWidget*> paginas;
    for (const auto& p : kPaginas) {
      if (clave != p.pantalla) continue;
      for (const char* t : p.titulos) {
        paginas.push_back(new QWidget);
        SSTab1_->addTab(paginas.back(), QString::fromUtf8(t));
      }
    }
    // Page index counts from 0, so the third tab is 2; the other tab placements, Frame4 included,
    // use the first page.
    const size_t indice = cfg->contenedor == ContenedorGrid::PaginaTab3 ? 2 : 0;
    // Untitled pages fill the gap when the table gives too few, which keeps the index below in
    // range: a screen not listed in kPaginas that needs index 2 gets three.
    while (paginas.size() <= indice) {
      paginas.push_back(new QWidget);
      SSTab1_->addTab(paginas.back(), QString());
    }
    contenedor = paginas[indice];
    if (cfg->contenedor == ContenedorGrid::Frame4PaginaTab1) {
      Frame4_ = new QGroupBox(QStringLiteral("Ingreso de datos:"), contenedor);
      Frame4_->setObjectName(QStringLiteral("Frame4"));
      Frame4_->move(TwipsAPixeles(120, this), TwipsAPixeles(120, this));
      contenedor = Frame4_;
    }
  }
  if (cfg && cfg->esquema == EsquemaEtiqueta::Anno) {
    Label5_ = new QLabel(QStringLiteral("Año de inicio:"), contenedor);
    Label5_->setObjectName(QStringLiteral("Label5"));
    Label5_->move(TwipsAPixeles(960, this), TwipsAPixeles(480, this));
    txtanno_ = new QLineEdit(contenedor);
    txtanno_->setObjectName(QStringLiteral("txtanno"));
    txtanno_->setAlignment(Qt::AlignCenter);
    txtanno_->move(TwipsAPixeles(2160, this), TwipsAPixeles(480, this));
  }
  grid_ = new GridIngreso(nombre, contenedor);
  // The box can be linked only now, as it was created before the grid.
  if (txtanno_) grid_->VincularCajaAnno(txtanno_);
}

void PantallaGrid::Cargar() {
  if (txtanno_) grid_->SetAnnoInicio(0);
  grid_->IniciarGrid();
}

bool PantallaGrid::CargarannoInicio() { return txtanno_ && grid_->CargarannoInicio(); }

}  // namespace pluvi
