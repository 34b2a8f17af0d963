/*
 * Collects runoff groups, each with an area and a coefficient C, and reduces them to one weighted
 * C and a total area for the flow tab. Agregar reads the boxes, derives C by the method chosen,
 * stores the group in grupos_ and writes its row in the table. Ponderar works from grupos_ and not
 * from the table, then shows the two texts and passes them on. The stored groups and the table
 * rows must therefore stay in step: Iniciar empties both, and Agregar adds to both. A null
 * cboZUrbana_ marks Mac Math, which has no urban zones.
 */
#include "app/maxflows/PestanaCoeficiente.h"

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
#include "app/comun/Botones.h"
#include "app/comun/Colocacion.h"
#include "app/comun/LecturaCajas.h"
#include "app/comun/TablasResultados.h"
#include "app/comun/TextoQt.h"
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

PestanaCoeficiente::PestanaCoeficiente(QWidget* pagina, MetodoCaudal metodo, PestanaCaudal* caudal)
    : QObject(pagina), metodo_(metodo), caudal_(caudal) {
  const bool racional = metodo == MetodoCaudal::Racional;
  auto* fra = Marco(pagina, "fraDatosC", QStringLiteral("Ingreso datos:"), 120, 120, 6000, 5200);
  Etiqueta(fra, QStringLiteral("Grupo N°:"), 240, 390);
  txtgrupo_ = Caja(fra, "txtgrupo", 2400, 360, 800);
  txtgrupo_->setReadOnly(true);
  Etiqueta(fra, racional ? QStringLiteral("Area (a):") : QStringLiteral("Area parcial (A):"), 240, 870);
  txtac_ = Caja(fra, "txtac", 2400, 840, 1200);
  Etiqueta(fra, QStringLiteral("has"), 3700, 870);

  // The lists accept typed text, and Agregar passes on the current text, not an index. NoInsert
  // keeps Enter from adding typed text to the list, whose items also set the column widths.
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
    // The length is passed along with the pointer, so the text does not have to end in a null
    // character.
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
    // The order matters: choosing index -1 blanks the edit text of an editable combo, so the "no
    // urban zone" text has to be written afterwards.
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
  // No next control is given for Enter in either box of this tab.
  FiltroNumerico::Instalar(txtac_);
  FiltroNumerico::Instalar(txts_);

  grdC_ = CrearTablaResultados(pagina, "grdC");
  Colocar(grdC_, 6360, 240, 0, 0);

  auto* bCponderado = BotonPantalla(pagina, "bCponderado", QStringLiteral("C ponderado"),
                                    QStringLiteral("Calcular el C ponderado y el área total"));
  Colocar(bCponderado, 6360, 4440, 1600, 420);
  // The groups come from the boxes and go into a results table.
  GridIngreso::MarcarSinLectura(bAgregar);
  GridIngreso::MarcarSinLectura(bCponderado);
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
  // Has to come after the lists are filled, because the column widths are measured from their
  // items.
  InicializarTablaC();
}

// Sets titles, widths and alignment for the method. Both methods use the same six columns in the
// same order, which lets Agregar and FilasReporte address them by number.
void PestanaCoeficiente::InicializarTablaC() {
  const bool racional = metodo_ == MetodoCaudal::Racional;
  const QStringList titulos =
      racional ? QStringList{QStringLiteral("Grupo N°"), QStringLiteral("Área"), QStringLiteral("Cobertura"),
                             QStringLiteral("Textura"), QStringLiteral("Pendiente"), QStringLiteral("C")}
               : QStringList{QStringLiteral("Grupo N°"), QStringLiteral("Área"), QStringLiteral("Cobertura (%)"),
                             QStringLiteral("Textura"), QStringLiteral("Pendiente (%)"), QStringLiteral("C")};
  const std::vector<int> anchos =
      racional ? std::vector<int>{800, 600, 2600, 1500, 800, 600} : std::vector<int>{800, 600, 1500, 1500, 1500, 600};
  // Formatting comes first; the calls after it set minimum widths on the columns it laid out.
  FormatearTabla(grdC_, titulos, anchos, kMaxGrupos, 10, true);
  AnchoMinimoTitulos(grdC_);
  // The cover and texture columns take the longest item of their lists.
  auto items = [](std::initializer_list<const QComboBox*> listas) {
    // The list of urban zones is null on Mac Math and is skipped.
    QStringList l;
    for (const QComboBox* c : listas)
      if (c)
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
  };
  // Column 2 shows either a cover or an urban zone, so it is measured against both lists.
  AnchoMinimoColumna(grdC_, 2, items({cboCobertura_, cboZUrbana_}));
  AnchoMinimoColumna(grdC_, 3, items({cboTextura_}));
  // An area of seven digits with its decimals shows whole.
  AnchoMinimoColumna(grdC_, 1, {QStringLiteral("0000000.00")});
  for (int c = 0; c < 6; ++c) AlinearColumna(grdC_, c, Qt::AlignCenter);
}

// Leaves the input boxes, the lists and the two results alone; ReiniciarC clears the boxes and
// results itself.
void PestanaCoeficiente::Iniciar() {
  grupos_.Reiniciar();
  txtgrupo_->setText(QStringLiteral(" 1"));
  InicializarTablaC();
}

// Runs all its checks before grupos_ is touched, so a refused group leaves the groups, the table
// and the shown results as they were. An accepted one clears the old weighted results, fills its
// row and gets the boxes ready for the next group.
void PestanaCoeficiente::Agregar() {
  const bool racional = metodo_ == MetodoCaudal::Racional;
  if (racional) {
    // InicializarTablaC centres every column, so the left alignment of the cover column is set
    // again with each rational group.
    AlinearColumna(grdC_, 2, Qt::AlignLeft);
    if (Vacia(txtac_, QStringLiteral("Ingresar dato en forma adecuada"), QStringLiteral("Pluvinora"),
              QMessageBox::NoIcon, false))
      return;
  } else {
    if (Vacia(txtac_, QStringLiteral("Ingresar el dato del área en forma adecuada"), kTituloError)) return;
    // An empty slope is refused for Mac Math only; the rational branch checks the area box alone.
    if (Vacia(txts_, QStringLiteral("Ingresar el dato de la pendiente en forma adecuada"), kTituloError)) return;
  }
  // The table is laid out for kMaxGrupos groups, so the limit is tested before the group is added.
  if (grupos_.Cuenta() >= kMaxGrupos) {
    MostrarMensaje(QString::fromUtf8(kTextoTablaGruposLlena), kTituloError);
    txtac_->setFocus();
    return;
  }
  // Narrowed before the check, so the value checked is exactly the one stored and shown.
  const float area = static_cast<float>(ValorCaja(txtac_));
  if (MostrarAviso(RevisarAreaGrupo(metodo_, area))) {
    txtac_->setFocus();
    return;
  }
  const double s = ValorCaja(txts_);
  const QString zona = cboZUrbana_ ? cboZUrbana_->currentText() : QString();
  // Whatever differs from the "no urban zone" text counts as an urban zone, including text typed
  // by hand.
  const bool urbana = cboZUrbana_ && S(zona) != kSinZonaUrbana;
  const float c = racional ? CoeficienteRacional(S(zona), S(cboCobertura_->currentText()),
                                                 S(cboTextura_->currentText()), s)
                           : static_cast<float>(CoeficienteMacMath(S(cboCobertura_->currentText()),
                                                                   S(cboTextura_->currentText()), s));
  grupos_.Agregar(area, c);
  // The weighted C shown was of the former groups.
  txtCponderado_->clear();
  txtatotal_->clear();
  // Counted after the addition, so the first group has k = 1. FijarTextoTabla takes that row as 1,
  // while Qt's own item() used for scrolling counts it as 0, hence k - 1 there.
  const int k = grupos_.Cuenta();
  FijarTextoTabla(grdC_, k, 0, Q(TextoEtiqueta(static_cast<long long>(k))));
  FijarTextoTabla(grdC_, k, 1, Q(TextoNumero(area, Precision::Simple)));
  // For an urban group the zone takes the cover column, and the texture and slope cells are not
  // written.
  if (urbana) {
    FijarTextoTabla(grdC_, k, 2, zona);
  } else {
    FijarTextoTabla(grdC_, k, 2, cboCobertura_->currentText());
    FijarTextoTabla(grdC_, k, 3, cboTextura_->currentText());
    FijarTextoTabla(grdC_, k, 4, Q(TextoNumero(s)));
  }
  FijarTextoTabla(grdC_, k, 5, Q(TextoNumero(c, Precision::Simple)));
  AnchoMinimoTitulos(grdC_);
  grdC_->scrollToItem(grdC_->item(k - 1, 0));
  // The box shows the number of the group still to be entered: after the third is added it reads
  // 4.
  txtgrupo_->setText(Q(TextoEtiqueta(static_cast<long long>(k + 1))));
  txtac_->clear();
  txts_->clear();
  // The urban zone goes back to "none" for the next group, while the cover and texture chosen
  // stay. As in the constructor, the index is reset before the text is written.
  if (cboZUrbana_) {
    cboZUrbana_->setCurrentIndex(-1);
    cboZUrbana_->setEditText(QString::fromUtf8(kSinZonaUrbana.data(), kSinZonaUrbana.size()));
  }
  txtac_->setFocus();
}

// Without groups there is no weighted value: a message is shown and the flow tab keeps its C and
// area. Otherwise the flow tab gets the very texts shown here, so both tabs agree to the last
// decimal.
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

// Starts the groups and the table afresh, then empties the boxes and both results; the choices in
// the lists stay. C and the area already passed to the flow tab are not withdrawn.
void PestanaCoeficiente::ReiniciarC() {
  Iniciar();
  for (QLineEdit* c : {txtac_, txts_, txtCponderado_, txtatotal_}) c->clear();
  txtac_->setFocus();
}

void PestanaCoeficiente::Foco() { txtac_->setFocus(); }

// Bounded by the rows the table really has, so a row that does not exist is not read.
FilasTexto PestanaCoeficiente::FilasReporte() const {
  return FilasDeTabla(grdC_, std::min(grupos_.Cuenta(), grdC_->rowCount()), 6);
}

// Empty from the moment a group is added until Ponderar runs again, so the report does not state a
// C of the former groups.
std::string PestanaCoeficiente::TextoCPonderado() const { return S(txtCponderado_->text()); }
std::string PestanaCoeficiente::TextoAreaTotal() const { return S(txtatotal_->text()); }

}  // namespace pluvi
