/*
 * Turns a series of daily maximum rainfall into a design intensity, with a table of generated
 * intensities and the fitted equation beside it. CalcularI takes the duration and T from the
 * shared data block, loads the grid into P_, passes the three to the core calculation and writes
 * back whatever parts of the result exist. A change in the grid formats both tables anew and
 * blanks the results, so what is shown stays tied to the series on screen.
 */
#include "app/maxflows/PestanaIntensidadDyckPeschke.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <algorithm>

#include "app/comun/FiltroNumerico.h"
#include "app/comun/Ilustraciones.h"
#include "app/comun/AnchoColumnas.h"
#include "app/comun/Avisos.h"
#include "app/comun/Colocacion.h"
#include "app/comun/SerieGrid.h"
#include "app/comun/TablasResultados.h"
#include "app/comun/TextoQt.h"
#include "app/comun/VigiaEntradas.h"
#include "core/statistics/PantallasParametros.h"
#include "app/maxflows/PiezasPestanas.h"
#include "app/grid/GridIngreso.h"
#include "core/grid/TextoNumero.h"
#include "core/maxflows/CaudalMaximo.h"
#include "app/plataforma/Mensajes.h"
#include "app/plataforma/Twips.h"
#include "core/precipitation/DyckPeschke.h"
#include "core/shell/Compartido.h"

namespace pluvi {

using namespace pestanas;

PestanaIntensidadDyckPeschke::PestanaIntensidadDyckPeschke(QWidget* pagina, GridIngreso* grid,
                                                           PestanaCaudal* caudal)
    : QObject(pagina), grid_(grid), caudal_(caudal) {
  datos_ = new DatosIntensidad(pagina, {120, 60, 120, 1680, 5760, 1860, 120, 2520, 7800});
  const int xg = grid->Configuracion().izquierdaTwips;
  const int xNota = xg + grid->Configuracion().AnchoTotalTwips() + 240;
  Etiqueta(pagina, QStringLiteral("Ingreso de los datos de Pmáx diaria:"), xg, 60, "lbleti1i", kAzulNegrita);
  Etiqueta(pagina, QStringLiteral("Nota:"), xNota, 480, "lbleti2i", kRojoNegrita);
  auto* l3 = Etiqueta(pagina, QStringLiteral("Una vez que digite el dato de Pmax, presionar ENTER"), xNota, 780, "lbleti3i", "color: red;");
  l3->setWordWrap(true);
  Colocar(l3, xNota, 780, 15300 - xNota, 700);

  Etiqueta(pagina, QStringLiteral("T, D e Imax generados con Dyck y Peschke:"), 120, 3600, "lblIDT", kAzulNegrita);
  auto* lblD = Etiqueta(pagina, QStringLiteral("D"), 5700, 3600, "lblD");
  auto* lblImax = Etiqueta(pagina, QStringLiteral("Imax"), 6300, 3600, "lblImax");
  grdImaxOrdT_ = CrearTablaResultados(pagina, "grdImaxOrdT");
  Colocar(grdImaxOrdT_, 120, 3840, 0, 0);
  Etiqueta(pagina, QStringLiteral("Ecuación de cálculo de Imáx:"), 120, 5520, "lblecuacioni", kAzulNegrita);
  grdecua_ = CrearTablaResultados(pagina, "grdecua");
  Colocar(grdecua_, 120, 5760, 0, 0);
  // Both tables were placed with width and height 0, so they are formatted before the geometry is
  // read below to position the two labels.
  InicializarIDT();
  InicializarEcua();
  // The two labels name what the table holds: the durations along its title
  // row ("D"), the intensities in its body ("Imax"), beside its right edge.
  const QRect tabla = grdImaxOrdT_->geometry();
  const int titulo = grdImaxOrdT_->horizontalHeader()->height();
  // QRect::right() is the last column inside the rectangle, so the 1 steps outside the table
  // before the gap is added.
  const int x = tabla.right() + 1 + TwipsAPixeles(120, pagina);
  // Half the spare height goes above the label: a 24 px title row and a 16 px label leave 4 px on
  // top.
  lblD->move(x, tabla.top() + grdImaxOrdT_->frameWidth() + (titulo - lblD->height()) / 2);
  lblImax->move(x, tabla.top() + titulo + (tabla.height() - titulo - lblImax->height()) / 2);

  connect(datos_->bcalcularI(), &QPushButton::clicked, this, &PestanaIntensidadDyckPeschke::CalcularI);
  // The flow tab copies the intensity shown here, and loses the copy with it.
  datos_->CopiarIntensidadEn(caudal_);
  // The tables and the intensity belong to the rainfall series shown.
  (new VigiaEntradas(this, [this] {
    InicializarEcua();
    InicializarIDT();
    datos_->MostrarResultados({}, {});
  }))->Vigilar(grid_);
}

// Column order is a contract with CalcularI, which writes columns 0 to 6 as T followed by the six
// durations.
void PestanaIntensidadDyckPeschke::InicializarIDT() {
  FormatearTabla(grdImaxOrdT_,
                 {QStringLiteral("T año"), QStringLiteral("15 min"), QStringLiteral("30 min"), QStringLiteral("60 min"),
                  QStringLiteral("120 min"), QStringLiteral("180 min"), QStringLiteral("240 min")},
                 {700, 1000, 1000, 1000, 1000, 1000, 1000}, kMaxAniosDyckPeschke, 4, true);
  AnchoMinimoTitulos(grdImaxOrdT_);
}

void PestanaIntensidadDyckPeschke::InicializarEcua() {
  FormatearTabla(grdecua_, {QStringLiteral("Ecuación"), QStringLiteral("R"), QStringLiteral("R^2"), QStringLiteral("Se")},
                 {3800, 1050, 1050, 1050}, 1, 1, true);
  AnchoMinimoTitulos(grdecua_);
}

// The editor is confirmed before the grid is counted and read. The shared count is clamped because
// the cast to 16 bits would wrap: 40000 would turn into -25536.
bool PestanaIntensidadDyckPeschke::CargarMatrices() {
  grid_->ConfirmarEditor();
  // The shared data count follows this screen's series, as on every
  // Dyck-Peschke screen.
  NumDatos = static_cast<std::int16_t>(std::clamp(grid_->NumDatos(), 0, 32767));
  // P_ is replaced only after a complete read, so a series that is too long leaves the former one
  // in Serie().
  auto p = LeerSerieGrid(*grid_, kCapacidadTrios);
  if (!p) return false;
  P_ = std::move(*p);
  return true;
}

void PestanaIntensidadDyckPeschke::CalcularI() {
  const auto D = datos_->Duracion();
  if (!D) return;
  const auto T = datos_->CapturarT();
  if (!T) return;
  const bool cargado = CargarMatrices();
  // A series that did not load is not computed. The method goes on with an empty result, so the
  // duration is still shown before the capacity warning.
  const auto r = cargado ? CalcularIntensidadDyckPeschke(P_, *T, *D) : IntensidadDyckPeschke{};
  // Past the range of the fitted curve nothing is written, the duration
  // included.
  if (r.fueraDeCurva) {
    datos_->RechazarDuracion(*r.aviso);
    return;
  }
  datos_->MostrarDuracion(Q(FormatoMascara(*D, "0.#0")));
  if (!cargado) {
    AvisarCapacidad(kMaxAniosCaudal);
    return;
  }
  if (r.ordenada) {
    grdImaxOrdT_->setUpdatesEnabled(false);
    // Table rows count from 1 and the result from 0, so its entry 0 lands in row 1; the minimum
    // keeps the loop inside the table.
    const int filas = std::min(static_cast<int>(r.ordenada->size()), grdImaxOrdT_->rowCount());
    for (int f = 1; f <= filas; ++f)
      for (int c = 0; c < 7; ++c)
        FijarTextoTabla(grdImaxOrdT_, f, c, Q((*r.ordenada)[static_cast<std::size_t>(f - 1)][static_cast<std::size_t>(c)]));
    grdImaxOrdT_->setUpdatesEnabled(true);
  }
  // Intensity, equation and table are separate optionals: one can be missing while the others are
  // written, and the notice comes last.
  if (r.intensidad) {
    datos_->MostrarResultados(Q(FormatoMascara(*D, "0.#0")), Q(*r.intensidad));
  }
  if (r.filaEcuacion)
    for (int c = 0; c < 4; ++c) FijarTextoTabla(grdecua_, 1, c, Q((*r.filaEcuacion)[static_cast<std::size_t>(c)]));
  MostrarAviso(r.aviso);
}

// Limpiartextbox goes last because it leaves the focus on the L box.
void PestanaIntensidadDyckPeschke::Limpiar() {
  datos_->ElegirNo();
  grid_->IniciarGrid();
  InicializarEcua();
  InicializarIDT();
  datos_->Limpiartextbox();
}

FilasTexto PestanaIntensidadDyckPeschke::FilasOrdenadas(int n) const {
  return FilasDeTabla(grdImaxOrdT_, std::min(n, grdImaxOrdT_->rowCount()), 7);
}

// Row 1 is the single data row of the equation table, the same one CalcularI fills.
std::array<std::string, 4> PestanaIntensidadDyckPeschke::FilaEcuacion() const {
  return {S(TextoTabla(grdecua_, 1, 0)), S(TextoTabla(grdecua_, 1, 1)), S(TextoTabla(grdecua_, 1, 2)),
          S(TextoTabla(grdecua_, 1, 3))};
}

}  // namespace pluvi
