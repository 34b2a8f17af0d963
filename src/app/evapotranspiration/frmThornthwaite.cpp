/*
 * Turns twelve monthly temperatures and a latitude into a table of evapotranspiration, with the
 * annual index and the exponent in two boxes above it. Calcular gets the temperatures and the
 * latitude factors from PrepararCalculo, and a successful result goes to the boxes, the table and
 * resultado_. Graficar uses the stored result, while Reporte reads the boxes and the table back.
 */
#include "app/evapotranspiration/frmThornthwaite.h"

#include "app/comun/AnchoColumnas.h"
#include "app/comun/Avisos.h"
#include "app/comun/Cajas.h"
#include "app/comun/Colocacion.h"
#include "app/comun/Etiquetas.h"
#include "app/comun/TablasResultados.h"
#include "app/comun/TextoQt.h"
#include "app/plataforma/Grafico.h"

namespace pluvi {

namespace {
const QStringList kLatitudes{"0", "5", "10", "15", "20", "25", "30", "35", "40", "45", "50"};

// Read-only because the program fills these boxes; setText still works on them.
QLineEdit* Caja(QWidget* padre, const char* nombre, int x, int y) {
  auto* c = new QLineEdit(padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setAlignment(Qt::AlignCenter);
  c->setReadOnly(true);
  Colocar(c, x, y, 1215, 315);
  return c;
}
}  // namespace

frmThornthwaite::frmThornthwaite(QWidget* parent)
    : PantallaMensual(QStringLiteral("frmThornthwaite"), kLatitudes, {TablaLatitudId::FactorF},
                      "Ingresar las temperaturas promedios mensuales, para los 12 meses", false, 11, parent) {
  QWidget* z = Zona();
  EtiquetaAzul("lbl1", QStringLiteral("Ingreso de datos de temperaturas:"), 360, 240);
  auto* nota = EtiquetaAzul("Label2", QStringLiteral("Nota:"), 360, 600);
  EstiloEtiqueta(nota, "color: red; font-weight: bold;");
  auto* pista = EtiquetaAzul("Label1", QStringLiteral("Una vez que digite el dato, presionar ENTER"), 960, 540, 2280);
  EstiloEtiqueta(pista, "color: red;");

  // Each box a gap past its caption, whatever the font.
  auto* l3 = EtiquetaAzul("Label3", QStringLiteral("Indice térmico anual (I):"), 3720, 300);
  // 5880 is the least position: a caption that ends further right pushes the box along, so the two
  // do not overlap.
  txti_ = Caja(z, "txti", std::max(5880, TrasEtiquetas({l3}, 90)), 240);
  auto* l4 = EtiquetaAzul("Label4", QStringLiteral("exponente (a):"), 7440, 300);
  txta_ = Caja(z, "txta", std::max(8760, TrasEtiquetas({l4}, 90)), 240);
  Colocar(grddis_, 3480, 720);
  Colocar(Graph1_, 10320, 240, 6600, 6900);
  InicializarDistri();
  // Leaves 240 past the graph: 10320 + 6600 + 240 = 17160.
  MontarComunes(17160);
}

// Seven titles and seven widths, matched by position; the 7 in Reporte must follow any change in
// the number of columns.
void frmThornthwaite::InicializarDistri() {
  FormatearTabla(grddis_,
                 {QStringLiteral("Mes"), QStringLiteral("T"), QStringLiteral("Indice i"), QStringLiteral("ETo (mm)"),
                  QStringLiteral("Factor f"), QStringLiteral("ETr mensual"), QStringLiteral("ETr diaria")},
                 {700, 900, 900, 900, 900, 1200, 900}, 12, 12, true);
  AnchoMinimoTitulos(grddis_);
}

void frmThornthwaite::LimpiarDatos() {
  txti_->clear();
  txta_->clear();
}

// A missing preparation or a notice ends the method before anything is written, so the boxes, the
// table and resultado_ are filled from the same calculation.
void frmThornthwaite::Calcular() {
  const auto e = PrepararCalculo();
  if (!e) return;
  ResultadoThornthwaite r = CalcularThornthwaite(e->datos, e->filas.at(TablaLatitudId::FactorF));
  if (MostrarAviso(r.aviso)) return;
  txti_->setText(Q(r.I));
  txta_->setText(Q(r.a));
  EscribirResultados(r.filas);
  // Last use of r: its texts and rows have to be written out before the move empties them.
  resultado_ = std::move(r);
  calculado_ = true;
}

// Plots the daily values as a single series with no name.
void frmThornthwaite::Graficar() { GraficarMeses({{QString(), resultado_.diaria}}); }

void frmThornthwaite::Reporte() {
  EscribirReporte([this] {
    return CuerpoReporteThornthwaite(DatosReporte(2), S(txti_->text()), S(txta_->text()),
                                     FilasDeTabla(grddis_, 12, 7));
  });
}

}  // namespace pluvi
