/*
 * Lays out the monthly water balance screen and runs its calculation. Calcular gets checked months
 * and correction factors from PrepararCalculo, passes them to CalcularBalance, then fills the
 * boxes and the table and keeps the result for Graficar. Reporte reads the displayed controls
 * instead of the stored result. Table rows and columns have fixed meanings that these methods
 * share.
 */
#include "app/evapotranspiration/frmBalanceHidro.h"

#include "app/comun/AnchoColumnas.h"
#include "app/comun/Avisos.h"
#include "app/comun/Cajas.h"
#include "app/comun/Colocacion.h"
#include "app/comun/Etiquetas.h"
#include "app/comun/TablasResultados.h"
#include "app/comun/TextoQt.h"
#include "app/grid/GridIngreso.h"
#include "app/plataforma/Grafico.h"
#include "app/plataforma/Twips.h"

namespace pluvi {

namespace {
const QStringList kLatitudes{"0", "5", "10", "15", "20", "25", "30", "35", "40", "45", "50"};
const char* kTitulosFila[7] = {"T (ºC)", "i", "ETosc(mm)", "facCorrec", "ETo (mm)", "P (mm)", "P-e (mm)"};

QLineEdit* Caja(QWidget* padre, const char* nombre, int x, int y, int ancho) {
  auto* c = new QLineEdit(padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setAlignment(Qt::AlignCenter);
  c->setReadOnly(true);
  Colocar(c, x, y, ancho, 315);
  return c;
}
}  // namespace

frmBalanceHidro::frmBalanceHidro(QWidget* parent)
    : PantallaMensual(QStringLiteral("frmBalanceHidro"), kLatitudes, {TablaLatitudId::FactorF},
                      "Ingresar las temperaturas y precipitaciones promedios mensuales, para los 12 meses", true, 7,
                      parent) {
  QWidget* z = Zona();
  // The results stand a gap right of the data grid, which is as wide as its
  // titles ask; each box a gap past its caption, whatever the font.
  const int x = std::max(4320, PixelesATwips(Grid()->grdt()->geometry().right() + 1, z) + 120);
  auto* l4 = EtiquetaAzul("Label4", QStringLiteral("exponente (a):"), x, 300);
  txta_ = Caja(z, "txta", std::max(x + 1320, TrasEtiquetas({l4}, 90)), 240, 1215);
  auto* l6 = EtiquetaAzul("Label6", QStringLiteral("Mes de inicio que P > ETo:"), x + 2880, 300);
  txtMesIni_ = Caja(z, "txtMesIni", std::max(x + 5520, TrasEtiquetas({l6}, 90)), 240, 1455);
  Colocar(grddis_, x, 720);
  // The table must be formatted before its bottom edge is measured for the graph. Called from this
  // constructor, the virtual call resolves to this class's version.
  InicializarDistri();
  const int bajoTabla = PixelesATwips(grddis_->geometry().bottom(), z) + 120;
  // The graph's bottom edge stays at 7500 twips: if it starts at 4000, it is 3500 high.
  Colocar(Graph1_, x, bajoTabla, 11500, 7500 - bajoTabla);
  auto* nota = EtiquetaAzul("Label2", QStringLiteral("Nota: una vez que digite el dato, presionar ENTER"), 240, 60);
  EstiloEtiqueta(nota, "color: red;");
  // Must come last, because it measures the controls already placed to find the row for the
  // buttons.
  MontarComunes(std::max(16080, x + 11760));
}

void frmBalanceHidro::InicializarDistri() {
  QStringList titulos{QStringLiteral(" ")};
  for (const char* m : {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Set", "Oct", "Nov", "Dic", "Año"})
    titulos << QString::fromUtf8(m);
  // Fourteen columns: the row titles, twelve months and the year in column 13.
  std::vector<int> anchos(14, 800);
  anchos[0] = 900;
  anchos[13] = 700;
  FormatearTabla(grddis_, titulos, anchos, 7, 7, true);
  for (int f = 1; f <= 7; ++f) FijarTextoTabla(grddis_, f, 0, QString::fromUtf8(kTitulosFila[f - 1]));
  AnchoMinimoTitulos(grddis_);
}

void frmBalanceHidro::LimpiarDatos() {
  txtMesIni_->clear();
  txta_->clear();
}

void frmBalanceHidro::Calcular() {
  const auto e = PrepararCalculo();
  if (!e) return;
  // at finds FactorF because it is the table this screen requested in its constructor; without
  // that request the call would throw.
  ResultadoBalance r = CalcularBalance(e->datos, e->filas.at(TablaLatitudId::FactorF));
  // A refusal leaves the shown results and calculado_ as they were. A positive filaFoco also sends
  // the user to the third column of that data row.
  if (MostrarAviso(r.aviso)) {
    if (r.filaFoco > 0) grid_->EnfocarCelda(r.filaFoco, 2);
    return;
  }
  txtMesIni_->setText(Q(r.mesInicio));
  txta_->setText(Q(r.a));
  FijarTextoTabla(grddis_, 2, 13, Q(r.I));
  EscribirResultados(r.filas);
  // Moved only after the last use of r, since its contents are not to be relied on afterwards.
  resultado_ = std::move(r);
  calculado_ = true;
}

// Before a calculation resultado_ holds nothing useful, but GraficarMeses checks calculado_ and
// refuses to draw.
void frmBalanceHidro::Graficar() {
  GraficarMeses({{QStringLiteral("ETo"), resultado_.ETo}, {QStringLiteral("P"), resultado_.P}});
}

void frmBalanceHidro::Reporte() {
  EscribirReporte([this] {
    return CuerpoReporteBalance(DatosReporte(3), S(txta_->text()), S(TextoTabla(grddis_, 2, 13)),
                                FilasDeTabla(grddis_, 7, 13));
  });
}

}  // namespace pluvi
