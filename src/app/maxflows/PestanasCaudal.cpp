#include "app/maxflows/PestanasCaudal.h"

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
#include "app/comun/PiezasPantalla.h"
#include "app/grid/GridIngreso.h"
#include "core/grid/TextoNumero.h"
#include "core/maxflows/CaudalMaximo.h"
#include "app/plataforma/Mensajes.h"
#include "app/plataforma/Twips.h"
#include "core/precipitation/DyckPeschke.h"
#include "core/shell/Compartido.h"

namespace pluvi {

namespace {

const QString kTituloError = QStringLiteral("Error");
const QString kTituloDatoInadecuado = QStringLiteral("Error por dato inadecuado");

// The parent passed in owns the new label, as Qt parents do, and the same holds for the helpers
// below; callers keep plain pointers and delete nothing.
QLabel* Etiqueta(QWidget* padre, const QString& texto, int x, int y, const char* nombre = nullptr,
                 const char* estilo = nullptr) {
  auto* l = new QLabel(texto, padre);
  if (nombre) l->setObjectName(nombre);
  if (estilo) l->setStyleSheet(estilo);
  Colocar(l, x, y);  // sized after the style, so a bold text shows whole
  return l;
}

constexpr const char* kAzulNegrita = "color: blue; font-weight: bold;";
constexpr const char* kRojoNegrita = "color: red; font-weight: bold;";

QLineEdit* Caja(QWidget* padre, const char* nombre, int x, int y, int ancho = 1100) {
  auto* c = new QLineEdit(padre);
  c->setObjectName(nombre);
  Colocar(c, x, y, ancho, 300);
  return c;
}

QGroupBox* Marco(QWidget* padre, const char* nombre, const QString& titulo, int x, int y, int ancho,
                 int alto) {
  auto* g = new QGroupBox(titulo, padre);
  g->setObjectName(nombre);
  // The selector limits the blue to group boxes. A bare color rule would cascade to the widgets
  // inside the frame.
  g->setStyleSheet("QGroupBox { color: blue; }");
  Colocar(g, x, y, ancho, alto);
  return g;
}

// Qt makes radio buttons with a common parent exclude one another, so the frame given as padre
// decides which options form a group.
QRadioButton* BotonOpcion(QWidget* padre, const char* nombre, const QString& texto, int x, int y) {
  auto* o = new QRadioButton(texto, padre);
  o->setObjectName(nombre);
  o->setStyleSheet("color: black;");
  Colocar(o, x, y);
  return o;
}

// A box that cannot be read: an empty one refused with its message, emptied
// (blanks too) and focused; a text that is not wholly one number refused
// naming the box, as every screen refuses it.
bool Vacia(QLineEdit* caja, const QString& texto, const QString& titulo,
           QMessageBox::Icon icono = QMessageBox::Information, bool vaciar = true) {
  // True means the box was refused and the user already told, so callers just return. A box
  // holding so much as one space is not empty here: it goes to CajasLegibles, and the message
  // given by the caller is not used.
  if (!caja->text().isEmpty()) return !CajasLegibles({caja});
  MostrarMensaje(texto, titulo, icono);
  if (vaciar) caja->clear();
  caja->setFocus();
  return true;
}

double Valor(const QLineEdit* caja) { return ValorCelda(S(caja->text())); }

// Unchooses every option of a group (none shown chosen).
template <class C>
void Desmarcar(const C& opciones) {
  // Qt ignores setChecked(false) on the checked button of an exclusive group. Exclusivity is
  // lifted for the change and then restored, or the group would keep its choice.
  for (QRadioButton* o : opciones) {
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(true);
  }
}

}  // namespace

// ===================================================================== Q

PestanaCaudal::PestanaCaudal(QWidget* pagina, MetodoCaudal metodo) : QObject(pagina), metodo_(metodo) {
  // MacMath adds a slope box to the three inputs of the rational method. Elsewhere in the class
  // txtsp_ is tested before it is used, and a missing box counts as slope 0.0.
  const bool mac = metodo == MetodoCaudal::MacMath;
  auto* frame1 = Marco(pagina, "Frame1", QStringLiteral("Datos para calcular Q:"), 600, 480, 8400,
                       mac ? 3000 : 2500);
  // The row helper moves y down 480 twips per call, so the order of the calls is the order on
  // screen. Four MacMath rows leave y at 2280 and the red note at 2160; three rational rows leave
  // 1800 and 1680, which is why the frame heights differ.
  int y = 360;
  auto fila = [&](const char* nombre, const QString& etiqueta, const QString& unidad) {
    Etiqueta(frame1, etiqueta, 240, y + 30);
    QLineEdit* c = Caja(frame1, nombre, 3600, y, 1400);
    if (!unidad.isEmpty()) Etiqueta(frame1, unidad, 5100, y + 30);
    y += 480;
    return c;
  };
  if (mac) txtsp_ = fila("txtsp", QStringLiteral("Pendiente cauce (S):"), QStringLiteral("o/oo"));
  txtcq_ = fila("txtcq", mac ? QStringLiteral("Coeficiente (C):") : QStringLiteral("Coeficiente C:"), {});
  txtaq_ = fila("txtaq", mac ? QStringLiteral("Área cuenca (A):") : QStringLiteral("Área cuenca:"),
                QStringLiteral("has"));
  txtiq_ = fila("txtiq", QStringLiteral("Intensidad máxima (I):"), QStringLiteral("mm/hr"));
  Etiqueta(frame1,
                        QStringLiteral("para una duración igual al tiempo de concentración y un "
                                       "período de retorno T"),
                        240, y - 120, "lblMensajeI", "color: red;");

  auto* frame5 = Marco(pagina, "Frame5", QStringLiteral("Resultado:"), 9600, 480, 4800, 1100);
  Etiqueta(frame5, QStringLiteral("Q máximo:"), 240, 420);
  txtqmax_ = Caja(frame5, "txtqmax", 1500, 390, 1800);
  txtqmax_->setReadOnly(true);
  Etiqueta(frame5, QStringLiteral("m3/s"), 3450, 420);
  // The basin, its outlet and the formula, under the result.
  Colocar(CrearIlustracion(pagina, "Picture1", mac ? Dibujo::CuencaMacMath : Dibujo::CuencaRacional), 9600, 1800,
          4800, 3600);

  // Boxes are linked in screen order, each naming the next as its destination. The filter of the
  // intensity box is kept because its destination is set later, through FijarDestinoIntensidad.
  if (txtsp_) FiltroNumerico::Instalar(txtsp_, txtcq_);
  FiltroNumerico::Instalar(txtcq_, txtaq_);
  FiltroNumerico::Instalar(txtaq_, txtiq_);
  filtroIq_ = FiltroNumerico::Instalar(txtiq_);
  // Q belongs to the inputs shown, typed or copied from the other tabs.
  (new VigiaEntradas(this, [this] { txtqmax_->clear(); }))->Vigilar({txtsp_, txtcq_, txtaq_, txtiq_});
}

void PestanaCaudal::FijarDestinoIntensidad(QWidget* destino) { filtroIq_->FijarDestino(destino); }

// Checks run in two stages: first that each box holds a number, then that the numbers suit the
// method. The first refusal ends the calculation, so the user deals with one message at a time.
void PestanaCaudal::Calcular() {
  if (Vacia(txtcq_, QStringLiteral("Ingresar un valor adecuado para C"), kTituloDatoInadecuado)) return;
  if (Vacia(txtaq_, QStringLiteral("Ingresar un valor adecuado para el área"), kTituloDatoInadecuado)) return;
  if (Vacia(txtiq_, QStringLiteral("Ingresar un valor adecuado para la Imáx"), kTituloDatoInadecuado)) return;
  if (txtsp_ &&
      Vacia(txtsp_, QStringLiteral("Ingresar un valor adecuado para la pendiente"), kTituloDatoInadecuado))
    return;
  const double c = Valor(txtcq_), i = Valor(txtiq_), a = Valor(txtaq_), sp = txtsp_ ? Valor(txtsp_) : 0.0;
  const RevisionCaudal revision = RevisarDatosCaudal(metodo_, c, i, a, sp);
  if (MostrarAviso(revision.aviso)) {
    // MostrarAviso answers true when there was a notice to show. The C box takes the focus unless
    // the check names another one.
    QLineEdit* caja = txtcq_;
    if (revision.caja == CajaCaudal::Area) caja = txtaq_;
    if (revision.caja == CajaCaudal::Intensidad) caja = txtiq_;
    if (revision.caja == CajaCaudal::Pendiente && txtsp_) caja = txtsp_;
    caja->setFocus();
    return;
  }
  const auto q = TextoCaudal(metodo_, c, i, a, sp);
  // Numbers that pass the check can still yield no flow text; that case ends in a general notice
  // that names no box.
  if (!q) {
    MostrarAviso(AvisoDatosInadecuados());
    return;
  }
  txtqmax_->setText(Q(*q));
}

void PestanaCaudal::Limpiar() {
  for (QLineEdit* c : {txtcq_, txtaq_, txtiq_, txtqmax_}) c->clear();
  if (txtsp_) txtsp_->clear();
  Foco();
}

void PestanaCaudal::Foco() { (txtsp_ ? txtsp_ : txtcq_)->setFocus(); }

// Writing these boxes counts as a change for the watcher set in the constructor, so a Q already
// shown is blanked until Calcular runs again.
void PestanaCaudal::FijarCoeficienteYArea(const QString& c, const QString& area) {
  txtcq_->setText(c);
  txtaq_->setText(area);
}

void PestanaCaudal::FijarIntensidad(const QString& i) { txtiq_->setText(i); }

// Without a slope box the first text is an empty string, so the positions of the others do not
// shift between methods.
TextosCaudal PestanaCaudal::Textos() const {
  return {txtsp_ ? S(txtsp_->text()) : std::string(), S(txtcq_->text()), S(txtaq_->text()),
          S(txtiq_->text()), S(txtqmax_->text())};
}

// ===================================================================== C

PestanaCoeficiente::PestanaCoeficiente(QWidget* pagina, MetodoCaudal metodo, PestanaCaudal* caudal)
    : QObject(pagina), metodo_(metodo), caudal_(caudal) {
  // One constructor serves both methods. The rational one has an extra list of urban zones, and
  // each method fills cover and texture from its own core tables.
  const bool racional = metodo == MetodoCaudal::Racional;
  auto* fra = Marco(pagina, "fraDatosC", QStringLiteral("Ingreso datos:"), 120, 120, 6000, 5200);
  Etiqueta(fra, QStringLiteral("Grupo N°:"), 240, 390);
  txtgrupo_ = Caja(fra, "txtgrupo", 2400, 360, 800);
  txtgrupo_->setReadOnly(true);
  Etiqueta(fra, racional ? QStringLiteral("Area (a):") : QStringLiteral("Area parcial (A):"), 240, 870);
  txtac_ = Caja(fra, "txtac", 2400, 840, 1200);
  Etiqueta(fra, QStringLiteral("has"), 3700, 870);

  // The lists are editable because the coefficient functions receive the text shown and not an
  // index. NoInsert keeps a typed text from being added to the list.
  auto combo = [&](const char* nombre, int x, int y, int ancho) {
    auto* c = new QComboBox(fra);
    c->setObjectName(nombre);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);  // the typed text stays as typed
    Colocar(c, x, y, ancho, 315);
    return c;
  };
  int y = 1380;
  if (racional) {
    Etiqueta(fra, QStringLiteral("Zonas urbanas"), 240, y + 30);
    cboZUrbana_ = combo("cboZUrbana", 2400, y, 3400);
    // Data and size go together, so the conversion does not depend on a terminating null.
    for (const auto& z : kZonasUrbanas) cboZUrbana_->addItem(QString::fromUtf8(z.texto.data(), z.texto.size()));
    y += 540;
  }
  Etiqueta(fra, QStringLiteral("Zonas no urbanas:"), 240, y, nullptr, "font-weight: bold;");
  y += 360;
  Etiqueta(fra, QStringLiteral("Cobertura:"), 240, y + 30);
  cboCobertura_ = combo("cboCobertura", 2400, y, 3400);
  y += 480;
  Etiqueta(fra, QStringLiteral("Textura:"), 240, y + 30);
  cboTextura_ = combo("cboTextura", 2400, y, 3400);
  y += 480;
  if (racional) {
    for (auto t : kCoberturasRacional) cboCobertura_->addItem(QString::fromUtf8(t.data(), t.size()));
    for (auto t : kTexturasRacional) cboTextura_->addItem(QString::fromUtf8(t.data(), t.size()));
    cboCobertura_->setCurrentIndex(2);  // "Terrenos cultivados"
    cboTextura_->setCurrentIndex(0);
    // Index -1 empties the edit field, so the text for "no urban zone" has to be set afterwards.
    // Agregar compares against that same text to tell an urban group from the rest.
    cboZUrbana_->setCurrentIndex(-1);
    cboZUrbana_->setEditText(QString::fromUtf8(kSinZonaUrbana.data(), kSinZonaUrbana.size()));
  } else {
    for (const auto& c : kCoberturasMacMath) cboCobertura_->addItem(QString::fromUtf8(c.texto.data(), c.texto.size()));
    for (const auto& c : kTexturasMacMath) cboTextura_->addItem(QString::fromUtf8(c.texto.data(), c.texto.size()));
    cboCobertura_->setCurrentIndex(0);
    cboTextura_->setCurrentIndex(0);
  }
  Etiqueta(fra, QStringLiteral("Pendiente"), 240, y + 30);
  txts_ = Caja(fra, "txts", 2400, y, 1200);
  Etiqueta(fra, QStringLiteral("%"), 3700, y + 30);
  y += 600;
  auto* bAgregar = BotonPantalla(fra, "bAgregar", QStringLiteral("&Agregar"), QStringLiteral("Agregar el grupo a la tabla"));
  Colocar(bAgregar, 2400, y, 1400, 420);
  FiltroNumerico::Instalar(txtac_);
  FiltroNumerico::Instalar(txts_);

  grdC_ = CrearTablaResultados(pagina, "grdC");
  Colocar(grdC_, 6360, 240, 0, 0);

  auto* bCponderado = BotonPantalla(pagina, "bCponderado", QStringLiteral("C ponderado"),
                                    QStringLiteral("Calcular el C ponderado y el área total"));
  Colocar(bCponderado, 6360, 4440, 1600, 420);
  auto* frame2 = Marco(pagina, "Frame2", QStringLiteral("Resultados:"), 8280, 4200, 5400, 1250);
  Etiqueta(frame2, QStringLiteral("C ponderado:"), 240, 330);
  txtCponderado_ = Caja(frame2, "txtCponderado", 1800, 300, 1200);
  txtCponderado_->setReadOnly(true);
  Etiqueta(frame2, QStringLiteral("Área total:"), 240, 780);
  txtatotal_ = Caja(frame2, "txtatotal", 1800, 750, 1200);
  txtatotal_->setReadOnly(true);
  Etiqueta(frame2, QStringLiteral("has"), 3100, 780);

  connect(bAgregar, &QPushButton::clicked, this, &PestanaCoeficiente::Agregar);
  connect(bCponderado, &QPushButton::clicked, this, &PestanaCoeficiente::Ponderar);
  // This comes after the lists are filled, since the column widths are measured from their items.
  InicializarTablaC();
}

void PestanaCoeficiente::InicializarTablaC() {
  const bool racional = metodo_ == MetodoCaudal::Racional;
  const QStringList titulos =
      racional ? QStringList{QStringLiteral("Grupo N°"), QStringLiteral("Área"), QStringLiteral("Cobertura"),
                             QStringLiteral("Textura"), QStringLiteral("Pendiente"), QStringLiteral("C")}
               : QStringList{QStringLiteral("Grupo N°"), QStringLiteral("Área"), QStringLiteral("Cobertura (%)"),
                             QStringLiteral("Textura"), QStringLiteral("Pendiente (%)"), QStringLiteral("C")};
  const std::vector<int> anchos =
      racional ? std::vector<int>{800, 600, 2600, 1500, 800, 600} : std::vector<int>{800, 600, 1500, 1500, 1500, 600};
  FormatearTabla(grdC_, titulos, anchos, kMaxGrupos, 10, true);
  AnchoMinimoTitulos(grdC_);
  // The cover and texture columns take the longest item of their lists.
  auto items = [](std::initializer_list<const QComboBox*> listas) {
    // The urban list does not exist for MacMath, so null lists are skipped. Column 2 is measured
    // against both lists because it shows either a cover or an urban zone.
    QStringList l;
    for (const QComboBox* c : listas)
      if (c)
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
  };
  AnchoMinimoColumna(grdC_, 2, items({cboCobertura_, cboZUrbana_}));
  AnchoMinimoColumna(grdC_, 3, items({cboTextura_}));
  for (int c = 0; c < 6; ++c) AlinearColumna(grdC_, c, Qt::AlignCenter);
}

// The groups, the number shown and the table restart together. Agregar takes its table row from
// grupos_.Cuenta(), so rows left over from before would mix with the new groups.
void PestanaCoeficiente::Iniciar() {
  grupos_.Reiniciar();
  txtgrupo_->setText(QStringLiteral(" 1"));
  InicializarTablaC();
}

// Input is checked first, then the group is stored, then its row is written and the boxes are made
// ready for the next one. A refusal returns before grupos_ changes. The rational method insists on
// the area alone, MacMath on area and slope.
void PestanaCoeficiente::Agregar() {
  const bool racional = metodo_ == MetodoCaudal::Racional;
  if (racional) {
    AlinearColumna(grdC_, 2, Qt::AlignLeft);
    if (Vacia(txtac_, QStringLiteral("Ingresar dato en forma adecuada"), QStringLiteral("Pluvinora"),
              QMessageBox::NoIcon, false))
      return;
  } else {
    if (Vacia(txtac_, QStringLiteral("Ingresar el dato del área en forma adecuada"), kTituloError)) return;
    if (Vacia(txts_, QStringLiteral("Ingresar el dato de la pendiente en forma adecuada"), kTituloError)) return;
  }
  // This limit is also the number of rows the table was formatted with, so the test must come
  // before the group is added or its row would have no place.
  if (grupos_.Cuenta() >= kMaxGrupos) {
    MostrarMensaje(QString::fromUtf8(kTextoTablaGruposLlena), kTituloError);
    txtac_->setFocus();
    return;
  }
  const float area = static_cast<float>(Valor(txtac_));
  if (MostrarAviso(RevisarAreaGrupo(metodo_, area))) {
    txtac_->setFocus();
    return;
  }
  const double s = Valor(txts_);
  const QString zona = cboZUrbana_ ? cboZUrbana_->currentText() : QString();
  // Whatever differs from the "no urban zone" text counts as urban, whether picked from the list
  // or typed.
  const bool urbana = cboZUrbana_ && S(zona) != kSinZonaUrbana;
  const float c = racional ? CoeficienteRacional(S(zona), S(cboCobertura_->currentText()),
                                                 S(cboTextura_->currentText()), s)
                           : static_cast<float>(CoeficienteMacMath(S(cboCobertura_->currentText()),
                                                                   S(cboTextura_->currentText()), s));
  // The count after adding is both the number of the new group and its table row, which is why k
  // is read below this call and not above it.
  grupos_.Agregar(area, c);
  // The weighted C shown was of the former groups.
  txtCponderado_->clear();
  txtatotal_->clear();
  const int k = grupos_.Cuenta();
  FijarTextoTabla(grdC_, k, 0, Q(TextoEtiqueta(static_cast<long long>(k))));
  // Area and C are floats and are printed as such. Taken as a double, a float 0.1 would show
  // digits like 0.100000001490116.
  FijarTextoTabla(grdC_, k, 1, Q(TextoNumero(area, Precision::Simple)));
  // An urban row shows the zone in the cover column and leaves texture and slope blank.
  if (urbana) {
    FijarTextoTabla(grdC_, k, 2, zona);
  } else {
    FijarTextoTabla(grdC_, k, 2, cboCobertura_->currentText());
    FijarTextoTabla(grdC_, k, 3, cboTextura_->currentText());
    FijarTextoTabla(grdC_, k, 4, Q(TextoNumero(s)));
  }
  FijarTextoTabla(grdC_, k, 5, Q(TextoNumero(c, Precision::Simple)));
  // QTableWidget counts its rows from 0 while FijarTextoTabla counts from 1: group 3 is written to
  // row 3 and found at item row 2.
  grdC_->scrollToItem(grdC_->item(k - 1, 0));
  txtgrupo_->setText(Q(TextoEtiqueta(static_cast<long long>(k + 1))));
  txtac_->clear();
  txts_->clear();
  // The zone goes back to "none" after each group, while cover and texture keep their choice for
  // the next one.
  if (cboZUrbana_) {
    cboZUrbana_->setCurrentIndex(-1);
    cboZUrbana_->setEditText(QString::fromUtf8(kSinZonaUrbana.data(), kSinZonaUrbana.size()));
  }
  txtac_->setFocus();
}

// The flow screen receives the very texts shown here, so Q is computed from C and area as
// displayed. With no groups there is nothing to weight, and the boxes are left alone.
void PestanaCoeficiente::Ponderar() {
  const auto p = grupos_.Ponderado();
  if (!p) {
    MostrarMensaje(QString::fromUtf8(kTextoSinGrupos), kTituloError);
    return;
  }
  txtCponderado_->setText(Q(p->textoC));
  txtatotal_->setText(Q(p->textoArea));
  caudal_->FijarCoeficienteYArea(Q(p->textoC), Q(p->textoArea));
}

// Iniciar resets the groups and the table but not the typed boxes or the weighted results, so
// these are cleared here.
void PestanaCoeficiente::ReiniciarC() {
  Iniciar();
  for (QLineEdit* c : {txtac_, txts_, txtCponderado_, txtatotal_}) c->clear();
  txtac_->setFocus();
}

void PestanaCoeficiente::Foco() { txtac_->setFocus(); }

FilasTexto PestanaCoeficiente::FilasReporte() const {
  return FilasDeTabla(grdC_, std::min(grupos_.Cuenta(), grdC_->rowCount()), 6);
}

std::string PestanaCoeficiente::TextoCPonderado() const { return S(txtCponderado_->text()); }
std::string PestanaCoeficiente::TextoAreaTotal() const { return S(txtatotal_->text()); }

// ============================================================ intensity data

DatosIntensidad::DatosIntensidad(QWidget* pagina, const PosicionesDatosIntensidad& p) : QObject(pagina) {
  // Both intensity screens build this same block; the positions in p are what changes between
  // them.
  auto* fra = Marco(pagina, "fraDatosI", QStringLiteral("Datos:"), p.xDatos, p.yDatos, 5500, 1560);
  Etiqueta(fra, QStringLiteral("Distancia al punto más alejado (L):"), 120, 330);
  txtLi_ = Caja(fra, "txtLi", 3600, 300, 1100);
  Etiqueta(fra, QStringLiteral("m"), 4800, 330);
  Etiqueta(fra, QStringLiteral("Desnivel (H):"), 120, 750);
  txtHi_ = Caja(fra, "txtHi", 3600, 720, 1100);
  Etiqueta(fra, QStringLiteral("m"), 4800, 750);
  Etiqueta(fra, QStringLiteral("Período de retorno (T):"), 120, 1170);
  txtTi_ = Caja(fra, "txtTi", 3600, 1140, 1100);
  Etiqueta(fra, QStringLiteral("años"), 4800, 1170);

  auto* frame4 = Marco(pagina, "Frame4", QStringLiteral("La duración es conocida ?"), p.xDuracion,
                       p.yDuracion, 5500, 780);
  optDuracionAdiNo_ = BotonOpcion(frame4, "optDuracionAdiNo", QStringLiteral("No"), 240, 360);
  optDuracionAdiSi_ = BotonOpcion(frame4, "optDuracionAdiSi", QStringLiteral("Sí"), 1200, 360);
  txtDuracionAdi_ = Caja(frame4, "txtDuracionAdi", 2400, 330, 1100);
  lblDuracionAdi_ = Etiqueta(frame4, QStringLiteral("min"), 3600, 360, "lblDuracionAdi");
  // The handlers are connected further down, so this first choice triggers none of them and the
  // duration box has to be hidden by hand.
  optDuracionAdiNo_->setChecked(true);
  txtDuracionAdi_->hide();
  lblDuracionAdi_->hide();

  bcalcularI_ = BotonPantalla(pagina, "bcalcularI", QStringLiteral("Calcular I"),
                              QStringLiteral("Calcular la intensidad máxima de diseño"));
  Colocar(bcalcularI_, p.xBoton, p.yBoton, 1500, 450);

  // Labels beside their boxes, or above them (wrapped) in a narrow frame.
  const bool apilado = p.anchoResultados < 6000;
  // Stacked rows need the taller frame. With a width of 3700 the label gets 3460 and its box sits
  // 500 below the row start: the rows start at 270 and 1150, and the second box ends at 1950 of
  // 2100. A width of 7800 puts label and box on one line, ending at 930 of 1000.
  auto* res = Marco(pagina, "fraResultadoI", QStringLiteral("Resultados:"), p.xResultados,
                    p.yResultados, p.anchoResultados, apilado ? 2100 : 1000);
  auto fila = [&](const char* nombre, const QString& etiqueta, const QString& unidad, int y) {
    QLabel* l = Etiqueta(res, etiqueta, 120, y + 30);
    QLineEdit* c;
    if (apilado) {
      l->setWordWrap(true);
      Colocar(l, 120, y, p.anchoResultados - 240, 480);
      c = Caja(res, nombre, 120, y + 500, 1100);
      Etiqueta(res, unidad, 1320, y + 530);
    } else {
      c = Caja(res, nombre, 3900, y, 1100);
      Etiqueta(res, unidad, 5100, y + 30);
    }
    c->setReadOnly(true);
    return c;
  };
  txttci_ = fila("txttci", QStringLiteral("Tiempo de concentración ó duración (tc):"), QStringLiteral("min"), 270);
  txtImaxi_ = fila("txtImaxi", QStringLiteral("Intensidad máxima (I):"), QStringLiteral("mm/hr"),
                   apilado ? 1150 : 630);

  FiltroNumerico::Instalar(txtLi_, txtHi_);
  FiltroNumerico::Instalar(txtHi_, txtTi_);
  FiltroNumerico::Instalar(txtTi_);
  FiltroNumerico::Instalar(txtDuracionAdi_);
  // tc and I belong to the L, H, T and duration shown.
  (new VigiaEntradas(this, [this] { MostrarResultados({}, {}); }))->Vigilar({fra, frame4});

  // The signal also fires on the button that loses its check, so each handler acts only when its
  // own button turns on. Choosing "Sí" empties the box, which keeps a former duration from being
  // used again unseen.
  connect(optDuracionAdiSi_, &QRadioButton::toggled, this, [this](bool si) {
    if (!si) return;
    txtDuracionAdi_->clear();
    txtDuracionAdi_->show();
    lblDuracionAdi_->show();
    txtDuracionAdi_->setFocus();
  });
  connect(optDuracionAdiNo_, &QRadioButton::toggled, this, [this](bool no) {
    if (!no) return;
    // Hiding a focused widget makes Qt pass the focus along the tab chain, so it is moved to the
    // "No" button beforehand.
    if (txtDuracionAdi_->hasFocus()) optDuracionAdiNo_->setFocus();
    txtDuracionAdi_->hide();
    lblDuracionAdi_->hide();
  });
}

// Gives the typed duration when "Sí" is chosen, otherwise the concentration time worked out from L
// and H. An empty result means the user has already been told, so callers stop without a message
// of their own.
std::optional<double> DatosIntensidad::Duracion() {
  if (optDuracionAdiSi_->isChecked()) {
    if (Vacia(txtDuracionAdi_, QStringLiteral("Ingresar un valor adecuado para la duración D ó tc"),
              kTituloError, QMessageBox::Information, false))
      return std::nullopt;
    return Valor(txtDuracionAdi_);
  }
  if (Vacia(txtLi_, QStringLiteral("Ingresar un valor adecuado para la distancia L"), kTituloError,
            QMessageBox::Information, false))
    return std::nullopt;
  const float L = static_cast<float>(Valor(txtLi_));
  if (Vacia(txtHi_, QStringLiteral("Ingresar un valor adecuado para el desnivel H"), kTituloError,
            QMessageBox::Information, false))
    return std::nullopt;
  const float H = static_cast<float>(Valor(txtHi_));
  // Zero is a readable number and passes Vacia, so it needs its own refusal. The test is on the
  // float: a typed 1e-50 has become 0 by now and is refused as well.
  if (H == 0) {
    MostrarMensaje(QStringLiteral("El valor para el desnivel H no puede ser 0"), kTituloError);
    txtHi_->setFocus();  // the typed H stays, selected, for the user to correct
    txtHi_->selectAll();
    return std::nullopt;
  }
  // L and H can be readable and still give no time; the notice then is a general one.
  const auto tc = TiempoConcentracion(L, H);
  if (!tc) {
    MostrarAviso(AvisoDatosInadecuados());
    return std::nullopt;
  }
  return tc;
}

// Only reads the number. A limit on T belongs to the method in use, as with the province curves in
// CalcularI.
std::optional<float> DatosIntensidad::CapturarT() {
  if (Vacia(txtTi_, QStringLiteral("Ingresar un valor adecuado para el período de retorno T"),
            kTituloError, QMessageBox::Information, false))
    return std::nullopt;
  return static_cast<float>(Valor(txtTi_));
}

// The focus goes to where the duration came from: the duration box if it was typed, or L if it was
// derived from L and H.
void DatosIntensidad::RechazarDuracion(const AvisoCalculo& aviso) {
  MostrarAviso(aviso);
  (optDuracionAdiSi_->isChecked() ? txtDuracionAdi_ : txtLi_)->setFocus();
}

void DatosIntensidad::VaciarT() {
  // A refused T stays as typed, selected, for the user to correct.
  txtTi_->setFocus();
  txtTi_->selectAll();
}

// The duration box is not among those cleared; it is emptied when "Sí" is chosen again.
void DatosIntensidad::Limpiartextbox() {
  for (QLineEdit* c : {txtLi_, txtHi_, txtTi_, txttci_, txtImaxi_}) c->clear();
  txtLi_->setFocus();
}

// Checking a button that is already checked emits no toggled signal, so in that case the box is
// hidden directly. Otherwise the handler for "No" does it.
void DatosIntensidad::ElegirNo() {
  if (optDuracionAdiNo_->isChecked()) {
    txtDuracionAdi_->hide();
    lblDuracionAdi_->hide();
  } else {
    optDuracionAdiNo_->setChecked(true);
  }
}

// L takes the focus before the choice changes. In the reverse order the handler for "No" could
// find the duration box focused and hand the focus to its own button.
void DatosIntensidad::Foco() {
  txtLi_->setFocus();
  ElegirNo();
}

void DatosIntensidad::MostrarResultados(const QString& tc, const QString& imax) {
  txttci_->setText(tc);
  txtImaxi_->setText(imax);
}

// Leaves the intensity box as it is, for a calculation that has a duration but may end without an
// intensity.
void DatosIntensidad::MostrarDuracion(const QString& tc) { txttci_->setText(tc); }

TextosIntensidad DatosIntensidad::Textos() const {
  return {S(txtTi_->text()), S(txttci_->text()), S(txtImaxi_->text())};
}

// ========================================================= province / trios

PestanaIntensidad::PestanaIntensidad(QWidget* pagina, GridIngreso* grid, PestanaCaudal* caudal)
    : QObject(pagina), grid_(grid), caudal_(caudal) {
  datos_ = new DatosIntensidad(pagina, {120, 60, 120, 1680, 120, 4500, 11640, 1320, 3700});

  auto* fraOpc = Marco(pagina, "Frame3", QStringLiteral("Opciones cálculo:"), 120, 2520, 5500, 700);
  optRegistros_ = BotonOpcion(fraOpc, "optRegistros", QStringLiteral("Registro de datos"), 240, 330);
  optProvincias_ = BotonOpcion(fraOpc, "optProvincias", QStringLiteral("Provincias Costa Rica"), 2640, 330);
  fraProvincias_ = Marco(pagina, "fraProvincias", QStringLiteral("Provincia:"), 120, 3300, 5500, 1080);
  // The order of these names must match kCurvasProvincia: one index gives the object name, the
  // caption and, in CalcularI, the curve that is used.
  const char* nombres[6] = {"optAlajuela", "optCartago", "optLiberia", "optLimon", "optPuntarenas", "optSanJose"};
  // Three options per row: index 4 falls in column 1 of row 1, at x 2040 and y 690.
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
  // The intensity belongs to the trios and the curve chosen.
  auto* vigia = new VigiaEntradas(this, [this] {
    // An intensity and its equation hold for one set of trios or one curve, so edits in the grid
    // and changes of option blank both.
    datos_->MostrarResultados({}, {});
    if (txtecuacioni_) txtecuacioni_->clear();
  });
  vigia->Vigilar(grid_).Vigilar({optRegistros_, optProvincias_});
  for (QRadioButton* o : provincias_) vigia->Vigilar(o);
  connect(optProvincias_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) ElegirProvincias();
  });
  connect(optRegistros_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) ElegirRegistros();
  });
}

// The constructor checks neither button, so the answer is Ninguna until the user picks one, and
// CalcularI asks for a choice.
OpcionIntensidad PestanaIntensidad::Opcion() const {
  if (optRegistros_->isChecked()) return OpcionIntensidad::Registros;
  if (optProvincias_->isChecked()) return OpcionIntensidad::Provincias;
  return OpcionIntensidad::Ninguna;
}

// The province curves need no trios, so the grid is emptied and hidden. The open editor is settled
// before the clearing, and a focused grid gives up the focus before it disappears.
void PestanaIntensidad::ElegirProvincias() {
  fraProvincias_->show();
  OcultarEtiquetas();
  grid_->ConfirmarEditor();
  grid_->Clear();
  grid_->txtt()->hide();
  if (grid_->grdt()->hasFocus()) optProvincias_->setFocus();
  grid_->grdt()->hide();
}

// The province is unchosen here, so coming back to the curves requires picking one again. The trio
// count restarts along with the grid, since the report takes its rows from that count.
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

// Also hides the equation. MostrarEtiquetas does not bring it back: it reappears once a fit
// succeeds in CalcularI.
void PestanaIntensidad::OcultarEtiquetas() {
  for (QLabel* l : etiquetas_) l->hide();
  OcultarEcuacion();
}

void PestanaIntensidad::OcultarEcuacion() {
  lblecuacioni_->hide();
  txtecuacioni_->hide();
}

// Trios are read into local vectors and moved into the members at the end, so a grid over the
// limit leaves the last reading and its count untouched. Grid rows start at 1 and vectors at 0;
// columns 1 to 3 hold T, D and I.
bool PestanaIntensidad::CargarMatrices() {
  grid_->ConfirmarEditor();
  const int n = std::max(grid_->NumDatos(), 0);
  if (n > kCapacidadTrios) return false;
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

// The option and the province are settled first, then duration and T, and only then the curve or
// the trios are consulted. Each failure returns before the result boxes or the flow screen are
// written.
void PestanaIntensidad::CalcularI() {
  const OpcionIntensidad opcion = Opcion();
  if (opcion == OpcionIntensidad::Ninguna) {
    MostrarMensaje(QStringLiteral("Elegir una opción de cálculo: \"Registro de datos\" o \"Provincias Costa Rica\""),
                   kTituloError);
    return;
  }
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
    // T is checked against the limit before the curve is evaluated, and a refused T is left
    // selected for retyping.
    if (*T > kTMaximoProvincias) {
      MostrarMensaje(QStringLiteral("Para este método el período de retorno T no puede ser mayor de 200"),
                     kTituloError);
      datos_->VaciarT();
      return;
    }
    const auto v = IntensidadProvincia(kCurvasProvincia[static_cast<std::size_t>(provincia)].provincia, *D, *T);
    if (!v) {
      MostrarMensaje(QStringLiteral("La curva de esta provincia no tiene valor para la duración D ó tc "
                                    "y el período de retorno T dados (con Alajuela, D debe ser mayor "
                                    "que 1 min)"),
                     kTituloError);
      return;
    }
    // A curve can give a value that is still refused as a design intensity; the user is then sent
    // back to the duration.
    if (auto aviso = RevisarIntensidadDiseno(*v, *D, *T)) {
      datos_->RechazarDuracion(*aviso);
      return;
    }
    I = *v;
  } else {
    if (!CargarMatrices()) {
      AvisarCapacidad(kCapacidadTrios);
      return;
    }
    const auto r = CalcularIntensidadRegistros(T_, D_, I_, *T, *D);
    // The failure cases return from the method, so passing the switch means the fit succeeded. Too
    // few trios also hands control to the grid through MenorQue4Celdas.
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
        datos_->RechazarDuracion(*r.aviso);
        return;
    }
    I = r.intensidad;
    // Label and box stay hidden until there is an equation to show, and choosing the provinces or
    // cleaning hides them again.
    lblecuacioni_->show();
    txtecuacioni_->show();
    txtecuacioni_->setText(Q(r.ecuacion));
  }
  // One formatted text serves this screen and the flow screen, so Q is computed from the same
  // digits the user sees here.
  const QString textoI = Q(FormatoMascara(I, "0.#0"));
  datos_->MostrarResultados(Q(FormatoMascara(*D, "0.#0")), textoI);
  caudal_->FijarIntensidad(textoI);
}

// The grid is reset only for recorded trios; with the provinces it is hidden and already cleared.
// The chosen option and province remain as they were.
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
  // The count can come from a load or an import, so it is held to the rows the grid has: with 10
  // trios and Rows() at 8, 6 rows are copied.
  const int n = std::min(numTrios_, std::max(grid_->Rows() - 2, 0));
  for (int r = 1; r <= n; ++r) {
    std::vector<std::string> fila;
    // Column 0 is copied too, although CargarMatrices reads its numbers from columns 1 to 3.
    for (int c = 0; c < 4; ++c) fila.push_back(S(grid_->TextMatrix(r, c)));
    f.push_back(std::move(fila));
  }
  return f;
}

// ============================================================ Dyck-Peschke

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
  // Formatting precedes the label placement below, which measures the table; until then it was
  // only placed with width and height 0.
  InicializarIDT();
  InicializarEcua();
  // The two labels name what the table holds: the durations along its title
  // row ("D"), the intensities in its body ("Imax"), beside its right edge.
  const QRect tabla = grdImaxOrdT_->geometry();
  const int titulo = grdImaxOrdT_->horizontalHeader()->height();
  // The 1 is needed because QRect::right() still lies inside the rectangle.
  const int x = tabla.right() + 1 + TwipsAPixeles(120, pagina);
  lblD->move(x, tabla.top() + grdImaxOrdT_->frameWidth() + (titulo - lblD->height()) / 2);
  // Centres the label in the body alone: with a 200 px table, a 24 px title row and a 16 px label,
  // it starts 104 px below the table's top.
  lblImax->move(x, tabla.top() + titulo + (tabla.height() - titulo - lblImax->height()) / 2);

  connect(datos_->bcalcularI(), &QPushButton::clicked, this, &PestanaIntensidadDyckPeschke::CalcularI);
  // The tables and the intensity belong to the rainfall series shown.
  (new VigiaEntradas(this, [this] {
    InicializarEcua();
    InicializarIDT();
    datos_->MostrarResultados({}, {});
  }))->Vigilar(grid_);
}

// T plus six durations make the seven columns that CalcularI fills and FilasOrdenadas copies;
// changing one means changing the three.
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

// The count is clamped before the 16-bit cast, as 32768 would come out as -32768. It is set before
// the series is read, so it follows the grid even if the read is refused.
bool PestanaIntensidadDyckPeschke::CargarMatrices() {
  grid_->ConfirmarEditor();
  // The shared data count follows this screen's series, as on every
  // Dyck-Peschke screen.
  NumDatos = static_cast<std::int16_t>(std::clamp(grid_->NumDatos(), 0, 32767));
  auto p = LeerSerieGrid(*grid_, kCapacidadTrios);
  if (!p) return false;
  // Reached only with a full read, so P_ never holds part of a series.
  P_ = std::move(*p);
  return true;
}

// Duration and T are asked for before the grid is read, and a refusal of either leaves the tables
// and P_ as they were.
void PestanaIntensidadDyckPeschke::CalcularI() {
  const auto D = datos_->Duracion();
  if (!D) return;
  const auto T = datos_->CapturarT();
  if (!T) return;
  const bool cargado = CargarMatrices();
  // With no series loaded an empty result takes the place of the calculation, which lets the
  // duration appear before the capacity warning.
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
    // The result may have more rows than the table, so the smaller count rules. Repainting is
    // paused while the cells are filled and resumes right after.
    const int filas = std::min(static_cast<int>(r.ordenada->size()), grdImaxOrdT_->rowCount());
    for (int f = 1; f <= filas; ++f)
      for (int c = 0; c < 7; ++c)
        FijarTextoTabla(grdImaxOrdT_, f, c, Q((*r.ordenada)[static_cast<std::size_t>(f - 1)][static_cast<std::size_t>(c)]));
    grdImaxOrdT_->setUpdatesEnabled(true);
  }
  // The parts of the result are optional one by one. The flow screen gets an intensity only when
  // one was found, in the same text shown here.
  if (r.intensidad) {
    datos_->MostrarResultados(Q(FormatoMascara(*D, "0.#0")), Q(*r.intensidad));
    caudal_->FijarIntensidad(Q(*r.intensidad));
  }
  if (r.filaEcuacion)
    for (int c = 0; c < 4; ++c) FijarTextoTabla(grdecua_, 1, c, Q((*r.filaEcuacion)[static_cast<std::size_t>(c)]));
  // Shown after the writing, so a notice can accompany results that are already on screen.
  MostrarAviso(r.aviso);
}

// The grid and both tables are reset before the boxes, because Limpiartextbox ends by putting the
// focus on L.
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

// Reads the row CalcularI wrote, in column order: equation, R, R^2 and Se.
std::array<std::string, 4> PestanaIntensidadDyckPeschke::FilaEcuacion() const {
  return {S(TextoTabla(grdecua_, 1, 0)), S(TextoTabla(grdecua_, 1, 1)), S(TextoTabla(grdecua_, 1, 2)),
          S(TextoTabla(grdecua_, 1, 3))};
}

}  // namespace pluvi
