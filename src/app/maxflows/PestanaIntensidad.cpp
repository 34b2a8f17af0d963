#include "app/maxflows/PestanaIntensidad.h"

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
#include "app/comun/Avisos.h"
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

PestanaIntensidad::PestanaIntensidad(QWidget* pagina, GridIngreso* grid, PestanaCaudal* caudal)
    : QObject(pagina), grid_(grid), caudal_(caudal) {
  // The nine numbers follow the order of PosicionesDatosIntensidad: data at 120, 60; duration at
  // 120, 1680; button at 120, 4500; results at 11640, 1320 with width 3700.
  datos_ = new DatosIntensidad(pagina, {120, 60, 120, 1680, 120, 4500, 11640, 1320, 3700});

  auto* fraOpc = Marco(pagina, "Frame3", QStringLiteral("Opciones cálculo:"), 120, 2520, 5500, 700);
  optRegistros_ = BotonOpcion(fraOpc, "optRegistros", QStringLiteral("Registro de datos"), 240, 330);
  optProvincias_ = BotonOpcion(fraOpc, "optProvincias", QStringLiteral("Provincias Costa Rica"), 2640, 330);
  fraProvincias_ = Marco(pagina, "fraProvincias", QStringLiteral("Provincia:"), 120, 3300, 5500, 1080);
  // Must keep the order of kCurvasProvincia: button i takes its caption from curve i, and
  // CalcularI uses the same index to choose the curve.
  const char* nombres[6] = {"optAlajuela", "optCartago", "optLiberia", "optLimon", "optPuntarenas", "optSanJose"};
  // Three buttons to a row: i = 4 falls in the second column of the second row, at x = 2040 and y
  // = 690.
  for (int i = 0; i < 6; ++i)
    provincias_[static_cast<std::size_t>(i)] =
        BotonOpcion(fraProvincias_, nombres[i], QString::fromUtf8(kCurvasProvincia[static_cast<std::size_t>(i)].nombre),
               240 + 1800 * (i % 3), 330 + 360 * (i / 3));
  fraProvincias_->hide();

  etiquetas_[0] = Etiqueta(pagina, QStringLiteral("Ingreso de los tríos de datos T, D, Imáx:"), 5640, 120, "lbleti1i", kAzulNegrita);
  etiquetas_[1] = Etiqueta(pagina, QStringLiteral("Nota:"), 5640, 480, "lbleti2i", kRojoNegrita);
  etiquetas_[2] = Etiqueta(pagina, QStringLiteral("Una vez que digite el dato, presionar ENTER"), 6360, 480, "lbleti3i", "color: red;");
  for (QLabel* l : etiquetas_) l->hide();

  lblecuacioni_ = Etiqueta(pagina, QStringLiteral("Ecuación de cálculo de Imáx:"), 120, 5100, "lblecuacioni");
  txtecuacioni_ = Caja(pagina, "txtecuacioni", 120, 5400, 5500);
  txtecuacioni_->setReadOnly(true);
  lblecuacioni_->hide();
  txtecuacioni_->hide();

  connect(datos_->bcalcularI(), &QPushButton::clicked, this, &PestanaIntensidad::CalcularI);
  // The flow tab copies the intensity shown here, and loses the copy with it.
  datos_->CopiarIntensidadEn(caudal_);
  // The intensity belongs to the trios and the curve chosen.
  auto* vigia = new VigiaEntradas(this, [this] {
    // Empty texts mean "no result", which also withdraws the copy in the flow tab.
    datos_->MostrarResultados({}, {});
    if (txtecuacioni_) txtecuacioni_->clear();
  });
  vigia->Vigilar(grid_).Vigilar({optRegistros_, optProvincias_});
  for (QRadioButton* o : provincias_) vigia->Vigilar(o);
  // toggled is emitted for the button switched off as well; only the one switched on rearranges
  // the page.
  connect(optProvincias_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) ElegirProvincias();
  });
  connect(optRegistros_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) ElegirRegistros();
  });
}

// Neither button is checked until the user chooses, which is why there is a third answer.
OpcionIntensidad PestanaIntensidad::Opcion() const {
  if (optRegistros_->isChecked()) return OpcionIntensidad::Registros;
  if (optProvincias_->isChecked()) return OpcionIntensidad::Provincias;
  return OpcionIntensidad::Ninguna;
}

// Discards the trios: the open editor is closed before the grid is cleared, so that it has no
// pending value left to write afterwards.
void PestanaIntensidad::ElegirProvincias() {
  fraProvincias_->show();
  OcultarEtiquetas();
  grid_->ConfirmarEditor();
  grid_->Clear();
  grid_->txtt()->hide();
  // Moved before the grid is hidden, since Qt would otherwise hand the focus of a hidden widget to
  // another one.
  if (grid_->grdt()->hasFocus()) optProvincias_->setFocus();
  grid_->grdt()->hide();
}

// Starts with an empty grid and no province marked, so going back to the provinces asks for a new
// choice.
void PestanaIntensidad::ElegirRegistros() {
  fraProvincias_->hide();
  Desmarcar(provincias_);
  grid_->grdt()->show();
  grid_->IniciarGrid();
  numTrios_ = 0;
  MostrarEtiquetas();
}

void PestanaIntensidad::MostrarEtiquetas() {
  for (QLabel* l : etiquetas_) l->show();
}

// Takes the equation away too. MostrarEtiquetas does not bring it back; CalcularI shows it once
// there is one.
void PestanaIntensidad::OcultarEtiquetas() {
  for (QLabel* l : etiquetas_) l->hide();
  OcultarEcuacion();
}

void PestanaIntensidad::OcultarEcuacion() {
  lblecuacioni_->hide();
  txtecuacioni_->hide();
}

// Copies the grid all or nothing: with more than kCapacidadTrios rows it returns false and leaves
// the arrays and the count as they were. Grid row r goes to index r - 1, and columns 1, 2 and 3
// hold T, D and I.
bool PestanaIntensidad::CargarMatrices() {
  grid_->ConfirmarEditor();
  const int n = std::max(grid_->NumDatos(), 0);
  if (n > kCapacidadTrios) return false;
  // Read into local vectors first, so the members are replaced together once every row has been
  // converted.
  std::vector<double> t(static_cast<std::size_t>(n)), d(t.size()), i(t.size());
  for (int r = 1; r <= n; ++r) {
    t[static_cast<std::size_t>(r - 1)] = ValorCelda(S(grid_->TextMatrix(r, 1)));
    d[static_cast<std::size_t>(r - 1)] = ValorCelda(S(grid_->TextMatrix(r, 2)));
    i[static_cast<std::size_t>(r - 1)] = ValorCelda(S(grid_->TextMatrix(r, 3)));
  }
  T_ = std::move(t);
  D_ = std::move(d);
  I_ = std::move(i);
  numTrios_ = n;
  return true;
}

// Checks the choice of source before it reads a box, then the duration, then T. Duracion and
// CapturarT have already shown their message when they return nothing, so this method just leaves.
void PestanaIntensidad::CalcularI() {
  const OpcionIntensidad opcion = Opcion();
  if (opcion == OpcionIntensidad::Ninguna) {
    MostrarMensaje(QStringLiteral("Elegir una opción de cálculo: \"Registro de datos\" o \"Provincias Costa Rica\""),
                   kTituloError);
    return;
  }
  // Stays -1 when no province is marked, which is refused before it can serve as an index.
  int provincia = -1;
  for (int i = 0; i < 6; ++i)
    if (provincias_[static_cast<std::size_t>(i)]->isChecked()) provincia = i;
  if (opcion == OpcionIntensidad::Provincias && provincia < 0) {
    MostrarMensaje(QStringLiteral("Elegir la provincia cuya curva da la intensidad"), kTituloError);
    return;
  }
  const auto D = datos_->Duracion();
  if (!D) return;
  const auto T = datos_->CapturarT();
  if (!T) return;

  double I = 0;
  if (opcion == OpcionIntensidad::Provincias) {
    if (*T > kTMaximoProvincias) {
      MostrarMensaje(QStringLiteral("Para este método el período de retorno T no puede ser mayor de 200"),
                     kTituloError);
      datos_->VaciarT();
      return;
    }
    // No value is a normal outcome for some pairs of D and T, so it is reported apart from an
    // intensity that RevisarIntensidadDiseno refuses.
    const auto v = IntensidadProvincia(kCurvasProvincia[static_cast<std::size_t>(provincia)].provincia, *D, *T);
    if (!v) {
      MostrarMensaje(QStringLiteral("La curva de esta provincia no tiene valor para la duración D ó tc "
                                    "y el período de retorno T dados (con Alajuela, D debe ser mayor "
                                    "que 1 min)"),
                     kTituloError);
      return;
    }
    if (auto aviso = RevisarIntensidadDiseno(*v, *D, *T)) {
      datos_->RechazarDuracion(*aviso);
      return;
    }
    I = *v;
  } else {
    // The grid is read again at each calculation, so the result comes from the trios now shown.
    if (!CargarMatrices()) {
      AvisarCapacidad(kCapacidadTrios);
      return;
    }
    // Here T goes before D, the reverse of the two province calls above; swapping them would
    // compile and give a wrong intensity.
    const auto r = CalcularIntensidadRegistros(T_, D_, I_, *T, *D);
    switch (r.fallo) {
      case FalloIntensidad::Ninguno:
        break;
      case FalloIntensidad::PocosTrios:
        MostrarMensaje(QString::fromUtf8(kTextoPocosTrios), QStringLiteral("Pluvinora"), QMessageBox::Critical);
        grid_->MenorQue4Celdas();
        return;
      case FalloIntensidad::Capacidad:
        AvisarCapacidad(kCapacidadTrios);
        return;
      case FalloIntensidad::InfinitasSoluciones:
        MostrarAviso(AvisoInfinitasSoluciones());
        return;
      case FalloIntensidad::Aritmetica:
        MostrarMensaje(QString::fromUtf8(kTextoTriosNoPositivos), QStringLiteral("Pluvinora"), QMessageBox::NoIcon);
        return;
      case FalloIntensidad::FueraDeCurva:
        // This case relies on the aviso being filled in whenever the failure is FueraDeCurva.
        datos_->RechazarDuracion(*r.aviso);
        return;
    }
    I = r.intensidad;
    // Reached only after a successful fit from records; with provinces the equation stays hidden.
    lblecuacioni_->show();
    txtecuacioni_->show();
    txtecuacioni_->setText(Q(r.ecuacion));
  }
  const QString textoI = Q(FormatoMascara(I, "0.#0"));
  // D is shown as tc whether it was the known duration or the computed one.
  datos_->MostrarResultados(Q(FormatoMascara(*D, "0.#0")), textoI);
}

// Records are emptied, while a chosen province stays marked. The boxes go last because clearing
// them leaves the focus on L.
void PestanaIntensidad::Limpiar() {
  datos_->ElegirNo();
  if (optRegistros_->isChecked()) {
    grid_->IniciarGrid();
    numTrios_ = 0;
    OcultarEcuacion();
  }
  datos_->Limpiartextbox();
}

FilasTexto PestanaIntensidad::FilasTrios() const {
  FilasTexto f;
  // numTrios_ dates from the last count taken, so it is limited to the rows the grid has now: a
  // count of 10 with Rows() at 9 lists 7.
  const int n = std::min(numTrios_, std::max(grid_->Rows() - 2, 0));
  for (int r = 1; r <= n; ++r) {
    std::vector<std::string> fila;
    // Column 0 is included, so a row has four texts: the grid's first column and then T, D and I.
    for (int c = 0; c < 4; ++c) fila.push_back(S(grid_->TextMatrix(r, c)));
    f.push_back(std::move(fila));
  }
  return f;
}

}  // namespace pluvi
