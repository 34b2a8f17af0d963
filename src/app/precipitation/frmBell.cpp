/*
 * Derives rainfall and intensity tables, by duration and return period, from a single 24-hour
 * rainfall in two steps. Continuar turns the typed P24 into the 60-minute rainfall shown in
 * txtPD60T10_; Calcular reads that box back, fills both tables and hands the fitted equation to
 * herr_, the helper that also keeps the design part and the graph. The steps must run in that
 * order, and a change of P24 clears everything derived from it. Reporte prints what the screen
 * holds without calculating.
 */
#include "app/precipitation/frmBell.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

#include "app/comun/FiltroNumerico.h"
#include "app/comun/Avisos.h"
#include "app/comun/Botones.h"
#include "app/comun/Colocacion.h"
#include "app/comun/LecturaCajas.h"
#include "app/comun/TablasResultados.h"
#include "app/comun/TextoQt.h"
#include "app/comun/VigiaEntradas.h"
#include "core/grid/TextoNumero.h"
#include "app/plataforma/Mensajes.h"
#include "app/plataforma/Twips.h"
#include "core/precipitation/Bell.h"
#include "core/precipitation/DyckPeschke.h"
#include "app/precipitation/HerramientasIntensidad.h"
#include "app/precipitation/PiezasIntensidad.h"
#include "core/shell/Compartido.h"
#include "app/pantalla/ReportePantalla.h"

namespace pluvi {

namespace {
const char* kAzul = "color: blue; font-weight: bold;";

// The return period comes first, then six durations. The seven titles match the seven widths in
// InicializarDistri and the seven columns of the report rows.
QStringList Titulos() {
  return {QStringLiteral("T"), QStringLiteral("5 min"), QStringLiteral("10 min"), QStringLiteral("20 min"),
          QStringLiteral("30 min"), QStringLiteral("60 min"), QStringLiteral("120 min")};
}

// One title row of the two Bell tables: each literal followed by its blanks.
QString Encabezado(const int (&blancos)[7]) {
  const char* piezas[] = {"        T", "     5 min", "     10 min ", "    20 min ",
                          "    30 min ", "    60 min ", "    120 min "};
  QString s;
  // The blanks are added to those already inside each piece: the first piece has 9 characters and,
  // with 11 blanks, takes 20. The parameter is a reference to an array of exactly 7, so a list of
  // another length does not compile.
  for (int i = 0; i < 7; ++i) s += QString::fromLatin1(piezas[i]) + QString(blancos[i], QLatin1Char(' '));
  return s;
}
}  // namespace

frmBell::frmBell(QWidget* parent) : Pantalla(QStringLiteral("frmBell"), parent) {
  QWidget* z = Zona();
  const PaginasIntensidad p = MontarPaginas(this, z, SSTab1_, false, 13200);
  FilaBotones()->hide();
  // Kept as a member because Continuar moves the focus to this button when the first step
  // succeeds.
  bCalcular_ = p.botones.bCalcular;
  QWidget* p1 = p.pagina1;

  auto* fraDato = new QGroupBox(QStringLiteral("Ingreso de dato necesario:"), p1);
  fraDato->setObjectName(QStringLiteral("fraDato"));
  fraDato->setStyleSheet(QStringLiteral("QGroupBox { color: blue; font-weight: bold; }"));
  Colocar(fraDato, 120, 120, 4920, 2280);
  // Kept in a member so that the label and the report carry the same sentence.
  nota_ = QStringLiteral("Este dato, se genera a partir de los datos de Pmax diaria (24 hr), para un "
                         "T=10 años, con la distribución que mejor la ajuste.");
  EtiquetaIntensidad(fraDato, "Label13", nota_, "color: black; font-weight: bold;", 120, 300, 4680, 720);
  EtiquetaIntensidad(fraDato, "lblP2410", QStringLiteral("Pmax para 24hr con T=10 años:"),
                     "color: black; font-weight: normal;", 120, 1200);
  txtP2410_ = new QLineEdit(fraDato);
  txtP2410_->setObjectName(QStringLiteral("txtP2410"));
  txtP2410_->setAlignment(Qt::AlignRight);
  Colocar(txtP2410_, 3480, 1160, 1095, 315);
  bContinuar_ = BotonPantalla(fraDato, "bContinuar", QStringLiteral("Continuar"),
                              QStringLiteral("Calcular P60,10"));
  Colocar(bContinuar_, 3075, 1620, 1500, 420);
  FiltroNumerico::Instalar(txtP2410_, bContinuar_);

  auto* fraParcial = new QGroupBox(QStringLiteral("Resultado parcial (P6010):"), p1);
  fraParcial->setObjectName(QStringLiteral("fraParcial"));
  fraParcial->setStyleSheet(QStringLiteral("QGroupBox { color: blue; }"));
  Colocar(fraParcial, 120, 2520, 4920, 780);
  EtiquetaIntensidad(fraParcial, "lblPD60T10", QStringLiteral("P con D=60 min y T=10 años (P6010):"),
                     "color: black;", 120, 340);
  txtPD60T10_ = new QLineEdit(fraParcial);
  txtPD60T10_->setObjectName(QStringLiteral("txtPD60T10"));
  txtPD60T10_->setAlignment(Qt::AlignRight);
  // The user cannot type here: the value comes from Continuar, and Calcular takes it from this
  // box.
  txtPD60T10_->setReadOnly(true);
  Colocar(txtPD60T10_, 3720, 300, 1095, 315);

  EtiquetaIntensidad(p1, "lblTituloP",
                     QStringLiteral("Precipitaciones para diferentes duraciones y periodos de retorno, "
                                    "obtenidos con la fórmula de Bell :"),
                     kAzul, 5280, 120, 7440, 480);
  // The formula, drawn as rich text.
  auto* formula = EtiquetaIntensidad(
      p1, "Picture1",
      QStringLiteral("<span style='font-size:11pt'>P<sub>D</sub><sup>T</sup> = (0.21 ln(T) + 0.52)"
                     "(0.54 D<sup>0.25</sup> &minus; 0.50) P<sub>60</sub><sup>10</sup></span>"),
      "color: black; background: white; border: 1px solid gray; padding: 2px;", 5280, 600);
  // Makes the label treat its text as markup, which the subscripts and superscripts need. For T =
  // 10 and D = 60 the formula gives about 1.0035 x 1.0029 = 1.006, so it returns nearly P60
  // itself, a handy check of the tables.
  formula->setTextFormat(Qt::RichText);

  grdDuracion_ = CrearTablaResultados(p1, "grdDuracion");
  grdImax_ = CrearTablaResultados(p1, "grdImax");
  // Has to come before the placing: the caption, the second table and the equation below are all
  // positioned from the formatted tables' bottom edges.
  InicializarDistri();
  Colocar(grdDuracion_, 5280, 1140);
  // The intensity table's caption under the rainfall table, which it would
  // otherwise run into; the intensity table under its caption.
  auto* tituloI = EtiquetaIntensidad(
      p1, "lblTituloI", QStringLiteral("Imax para diferentes duraciones (D) y periodos de retorno (T) :"), kAzul, 120,
      3420);
  // The caption keeps its nominal place unless the rainfall table reaches lower, in which case it
  // moves to 60 twips under it. The intensity table then follows the caption by the same rule,
  // with 3720 as its minimum.
  tituloI->move(tituloI->x(), std::max(tituloI->y(), grdDuracion_->geometry().bottom() + 1 + TwipsAPixeles(60, p1)));
  Colocar(grdImax_, 120, std::max(3720, PixelesATwips(tituloI->geometry().bottom() + 1, p1) + 60));

  OpcionesIntensidad o;
  o.anchoColumnaT = 950;
  o.altoTituloEcua = 250;
  o.limpiarDeshabilitaGraficar = false;
  o.limpiarGraficoDeshabilitaGraficar = true;
  herr_ = new HerramientasIntensidad(p1, p.pagina2, p.botones.bGraficar, o);
  herr_->lblTabla()->setText(QStringLiteral(
      "Valores de Imax, para diferentes D = 10, 20, .., 120 en min, y para T = 5, 10, 20 y 50 años"));
  // Converted back to twips because Colocar and EtiquetaIntensidad take their positions in that
  // unit.
  const int bajoImax = PixelesATwips(grdImax_->geometry().bottom(), z);
  EtiquetaIntensidad(p1, "lblAjuste", QStringLiteral("Ecuación de Ajuste:"), kAzul, 120, bajoImax + 120);
  Colocar(herr_->grdecua(), 120, bajoImax + 400);
  Colocar(herr_->MarcoDiseno(), 7680, 4200);
  ColocarPagina2(herr_);

  connect(bContinuar_, &QPushButton::clicked, this, &frmBell::Continuar);
  connect(bCalcular_, &QPushButton::clicked, this, &frmBell::Calcular);
  // Clears the input along with the results, unlike the watcher below, which must keep the P24
  // being typed. LimpiarDatos also puts the cursor back in the P24 box.
  connect(p.botones.bLimpiar, &QPushButton::clicked, this, [this] {
    InicializarDistri();
    LimpiarDatos();
    LimpiarGrafico();
    herr_->InicializarEcua();
    herr_->InicializarImaxTD();
  });
  // P60 and every result come from the P24 shown: a new P24 clears them.
  (new VigiaEntradas(this, [this] {
    // With this box empty Calcular refuses to run, so the user has to pass through Continuar again
    // before new tables can appear.
    txtPD60T10_->clear();
    InicializarDistri();
    herr_->LimpiarResultados();
  }))->Vigilar(txtP2410_);
}

// Calls the helper's LimpiarDatos and clears the two boxes directly; this class's own LimpiarDatos
// would also move the focus, which loading leaves alone.
void frmBell::Cargar() {
  InicializarDistri();
  herr_->InicializarEcua();
  herr_->InicializarImaxTD();
  herr_->LimpiarDatos();
  herr_->LimpiarGrafico();
  txtP2410_->clear();
  txtPD60T10_->clear();
}

// Formatting again is also how both tables are blanked, so the clear button, the load and the
// watcher all come through here. Each keeps 7 rows, the number Calcular fills and Reporte prints.
void frmBell::InicializarDistri() {
  for (QTableWidget* t : {grdDuracion_, grdImax_}) {
    FormatearTabla(t, Titulos(), {900, 1000, 1000, 1000, 1000, 1000, 1000}, 7, 7, true);
    FijarAltoTitulos(t, 250);
    for (int c = 0; c < 7; ++c) AlinearColumna(t, c, Qt::AlignCenter);
  }
}

void frmBell::LimpiarDatos() {
  herr_->LimpiarDatos();
  txtP2410_->clear();
  txtPD60T10_->clear();
  txtP2410_->setFocus();
}

void frmBell::LimpiarGrafico() { herr_->LimpiarGrafico(); }

void frmBell::Continuar() {
  // Tested before the box is read as a number, so that an empty box gets a request for the value
  // instead of a complaint about it.
  if (txtP2410_->text().isEmpty()) {
    MostrarMensaje(QStringLiteral("Ingresar un valor para Pmax24 con periodo de retorno T=10 años"),
                   QStringLiteral("Pluvinora"), QMessageBox::NoIcon);
    txtP2410_->setFocus();
    return;
  }
  const auto p24 = LeerCaja(txtP2410_);
  if (!p24) return;
  // The number has been read by now; this check judges its value. A refusal leaves the typed text
  // in place and returns the cursor to it.
  if (MostrarAviso(RevisarP2410(*p24))) {
    txtP2410_->setFocus();
    return;
  }
  // The result arrives already as text, and no text means the calculation failed. The box keeps
  // this form, so Calcular later works with the figure as displayed, including any rounding in it.
  const auto texto = TextoP6010(*p24);
  if (!texto) {
    FallaCalculo();
    return;
  }
  txtPD60T10_->setText(Q(*texto));
  bCalcular_->setFocus();
}

// Shared by both steps. It goes to the P24 box even when the trouble shows up in Calcular, because
// P24 is the only input on which the 60-minute rainfall depends.
void frmBell::FallaCalculo() {
  // The typed P24 stays, selected, for the user to correct.
  MostrarAviso(AvisoDatosInadecuados());
  txtP2410_->setFocus();
  txtP2410_->selectAll();
}

void frmBell::Calcular() {
  // An empty box (no "Continuar" yet) holds no number.
  if (!EsNumeroCompleto(S(txtPD60T10_->text()))) {
    FallaCalculo();
    return;
  }
  const std::optional<double> p = LeerCaja(txtPD60T10_);  // refuses a number past the range of a double
  if (!p) return;
  // P60 multiplies the whole formula, so a zero would give a rainfall table of nothing but zeros.
  // The comparison is made on the number and so catches 0.00 as well as 0.
  if (*p == 0) {
    MostrarMensaje(QStringLiteral("Ingresar un valor de la precipitación para D = 60 min y T = 10 años"),
                   QStringLiteral("Pluvinora"), QMessageBox::NoIcon);
    txtPD60T10_->clear();
    txtPD60T10_->setFocus();
    return;
  }
  // The calculation takes single precision, about 7 significant digits, so further digits in the
  // box do not count.
  const ResultadoBell r = CalcularBell(static_cast<float>(*p));
  if (r.aviso) {
    // The inadequate-data notice is recognised by its text, because FallaCalculo shows that notice
    // itself and also selects P24 for correction. Other notices are shown as they come. Either way
    // the tables keep their earlier contents.
    if (r.aviso->texto == kTextoDatosInadecuados) FallaCalculo();
    else MostrarAviso(r.aviso);
    return;
  }
  LlenarTablaResultados(grdDuracion_, r.lluvia, 7);
  LlenarTablaResultados(grdImax_, r.intensidad, 7);
  // Comes after both tables and only on success, so the equation held by herr_ belongs to the
  // intensities shown.
  herr_->FijarAjuste(r.ajuste.ecuacion, r.filaEcuacion);
}

void frmBell::Reporte() {
  // This report has no data series: the shared data count stays as it is.
  ReportePantalla r(windowTitle(), NumDatos);
  const QString mm = QStringLiteral(" mm");
  r.Linea(QStringLiteral("Ingreso de datos:"));
  r.Regla(25);
  r.Linea();
  r.Linea(nota_);
  r.Linea(QStringLiteral("Pmax para 24 hr con T=10 años :   ") + txtP2410_->text() + mm);
  r.Linea();
  r.Linea(QStringLiteral("Resultados:"));
  r.Regla(17);
  r.Linea();
  r.Linea(QStringLiteral("P con D=60 min y T=10 años :  ") + txtPD60T10_->text() + mm);
  r.Linea();
  r.Linea(QStringLiteral("Precipitaciones para diferentes duraciones y periodos de retornos, obtenidos con "
                         "la fórmula de Bell"));
  r.Linea();
  r.Linea(QStringLiteral("Valores de P, para diferentes T en años y para D = 5, 10, 20,30, 60 y 120 min"));
  r.Linea();
  // The two lists differ at the 20 min title, 6 blanks against 7, and at the last, 0 against 7.
  // From 30 min on, the titles of the second table therefore start one character further right.
  const int blancosA[7] = {11, 7, 7, 6, 7, 7, 0};
  const int blancosB[7] = {11, 7, 7, 7, 7, 7, 7};
  struct Tabla {
    // Holds a reference, not a copy: the array keeps its length of 7 in the type, as Encabezado
    // requires, and must outlive the entry, which the two local lists do.
    const int (&blancos)[7];
    QTableWidget* t;
  };
  const Tabla tablas[] = {{blancosA, grdDuracion_}, {blancosB, grdImax_}};
  for (int i = 0; i < 2; ++i) {
    // Only the second table needs its caption here, since the first one's was written before the
    // loop.
    if (i == 1) {
      r.Linea(QStringLiteral("Valores de Imax  para diferentes duraciones (D) y periodos de retorno (T)"));
      r.Linea();
    }
    r.Linea(QString(49, QLatin1Char(' ')) + QStringLiteral("Duración"));
    r.Regla(150);
    r.Linea(Encabezado(tablas[i].blancos));
    r.Regla(150);
    // Row 0 holds the titles, which Encabezado has already written, so the data rows run from 1 to
    // 7. A failed write stops the loop.
    for (int f = 1; f <= 7 && !r.Fallo(); ++f) r.Linea(HerramientasIntensidad::FilaCentrada(tablas[i].t, f, 7));
    r.Regla(150);
    r.Linea();
  }
  // The design values and the intensity table belong to herr_, which writes them itself at the end
  // of the same report.
  herr_->ReporteDisenoYTabla(r);
}

}  // namespace pluvi
