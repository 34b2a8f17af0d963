/*
 * Lays out the two button frames of a calculation screen and ties its file buttons to the grid.
 * MontarBotones creates the screen's own buttons, moves the four common ones out of the row built
 * by Pantalla, and gives the framed ones a shared style. That style and LeyendaCabeEnBoton both
 * take their geometry from Areas, so the fit test measures the layout that is drawn.
 * EnlazarArchivos then passes the grid, the clearing procedures and the series reader to the
 * data-file code.
 */
#include "app/pantalla/BotonesParametros.h"

#include <QGroupBox>
#include <QLayout>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "app/comun/Botones.h"
#include "app/comun/VigiaEntradas.h"
#include "app/datafiles/ArchivosPantalla.h"
#include "app/pantalla/Pantalla.h"
#include "app/plataforma/Iconos.h"

namespace pluvi {

namespace {

// The command buttons of these frames are narrow: like graphical buttons they
// show their picture above the caption, and a caption too long for one line
// breaks between its words ("Menú" over "Principal").
class EstiloBotonGrafico : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  // Replaces the label only. The bevel, the focus mark and other elements go to the base style, as
  // does an option that is not a button's, for which the cast gives null.
  void drawControl(ControlElement elemento, const QStyleOption* opcion, QPainter* pintor,
                   const QWidget* widget) const override {
    const auto* b = qstyleoption_cast<const QStyleOptionButton*>(opcion);
    if (elemento != CE_PushButtonLabel || !b) {
      QProxyStyle::drawControl(elemento, opcion, pintor, widget);
      return;
    }
    const AreasBoton a = Areas(*b);
    if (!b->icon.isNull()) {
      const QPixmap px = b->icon.pixmap(
          b->iconSize, (b->state & State_Enabled) ? QIcon::Normal : QIcon::Disabled);
      drawItemPixmap(pintor, a.icono, Qt::AlignCenter, px);
    }
    int banderas = kBanderasLeyenda;
    // The ampersand still has to be consumed when the platform hides shortcut underlines; this
    // flag drops the line without printing the ampersand.
    if (!proxy()->styleHint(SH_UnderlineShortcut, b, widget)) banderas |= Qt::TextHideMnemonic;
    drawItemText(pintor, a.leyenda, banderas, b->palette, (b->state & State_Enabled) != 0, b->text,
                 QPalette::ButtonText);
  }

  static constexpr int kBanderasLeyenda =
      Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;

  // Picture and caption areas of a button: the two stacked and centred as a
  // block inside the button's margins.
  struct AreasBoton {
    QRect icono, leyenda;
  };
  // Example: a button 60 pixels high with a 24-pixel icon and a 14-pixel caption leaves 54 inside
  // the margins. The block is 24 + 2 + 14 = 40, so it starts at 3 + (54 - 40) / 2 = 10; the
  // caption starts at 36 and may use the remaining 21 pixels.
  static AreasBoton Areas(const QStyleOptionButton& b) {
    const QRect r = b.rect.adjusted(3, 3, -3, -3);
    // The 10000 is just ample height, so that the width alone decides where the caption wraps.
    const QRect texto =
        b.fontMetrics.boundingRect(QRect(0, 0, r.width(), 10000), kBanderasLeyenda, b.text);
    const int altoIcono = b.icon.isNull() ? 0 : b.iconSize.height();
    const int separacion = b.icon.isNull() || b.text.isEmpty() ? 0 : 2;
    const int bloque = altoIcono + separacion + texto.height();
    // A block taller than the button starts at the top margin, keeping the icon visible and
    // letting the caption overrun at the bottom.
    const int y = r.top() + std::max(0, (r.height() - bloque) / 2);
    AreasBoton a;
    a.icono = QRect(r.left(), y, r.width(), altoIcono);
    a.leyenda = QRect(r.left(), y + altoIcono + separacion, r.width(), r.bottom() + 1 - (y + altoIcono + separacion));
    return a;
  }
};

}  // namespace

// Rebuilds the style option from the live button, so the answer depends on its current size, font
// and icon; ask after it has been placed.
bool LeyendaCabeEnBoton(const QPushButton* b) {
  QStyleOptionButton o;
  o.initFrom(b);
  o.text = b->text();
  o.icon = b->icon();
  o.iconSize = b->iconSize();
  const auto a = EstiloBotonGrafico::Areas(o);
  // Wrapping breaks only between words, so one long word can exceed the width even when the height
  // is enough. Both are compared.
  const QRect necesaria =
      o.fontMetrics.boundingRect(QRect(0, 0, a.leyenda.width(), 10000),
                                 EstiloBotonGrafico::kBanderasLeyenda, o.text);
  return necesaria.width() <= a.leyenda.width() && necesaria.height() <= a.leyenda.height() &&
         a.icono.top() >= o.rect.top();
}

BotonesParametros MontarBotones(Pantalla* p, QWidget* z, bool conGraficar, bool conOrdenar, int fila) {
  BotonesParametros b;
  // Without the window layout's margins the zone starts at the window's edge, so the twip
  // positions below are not shifted.
  if (p->layout()) p->layout()->setContentsMargins(0, 0, 0, 0);
  auto* frame6 = new QGroupBox(z);
  frame6->setObjectName("Frame6");
  Colocar(frame6, 120, fila, 6255, 1215);
  b.bCalcular = BotonPantalla(frame6, "bCalcular", QStringLiteral("Calc&ular"),
                              QStringLiteral("Efectuar cálculos"), "calcular");
  if (conOrdenar)
    b.bOrdenar = BotonPantalla(frame6, "bOrdenar", QStringLiteral("&Ordenar"),
                               QStringLiteral("Mostrar serie ordenada"));
  if (conGraficar)
    b.bGraficar = BotonPantalla(frame6, "bGraficar", QStringLiteral("&Graficar"),
                                QStringLiteral("Mostrar gráfico"), "graficar");
  b.bLimpiar = BotonPantalla(frame6, "bLimpiar", QStringLiteral("&Limpiar"),
                             QStringLiteral("Limpiar pantalla"), "limpiar");
  // Changing the parent keeps the click connections made in the Pantalla constructor.
  p->bImprimir()->setParent(frame6);
  p->bImprimir()->setToolTip(QStringLiteral("Imprimir pantalla"));
  p->bMenu()->setParent(frame6);
  std::vector<QPushButton*> fila6{b.bCalcular};
  if (b.bOrdenar) fila6.push_back(b.bOrdenar);
  if (b.bGraficar) fila6.push_back(b.bGraficar);
  for (QPushButton* c : {b.bLimpiar, p->bImprimir(), p->bMenu()}) fila6.push_back(c);
  // The row shares the frame's width less 120 twips at each side. With all six buttons the step is
  // 6015 / 6 = 1002 and each is 962 wide; without sort and graph, four buttons get a step of 1503.
  const int ancho = (6255 - 240) / static_cast<int>(fila6.size());
  for (std::size_t i = 0; i < fila6.size(); ++i)
    Colocar(fila6[i], 120 + ancho * static_cast<int>(i), 240, ancho - 40, 855);

  auto* frame7 = new QGroupBox(QStringLiteral("Archivos y resultados:"), z);
  frame7->setObjectName("Frame7");
  frame7->setStyleSheet("QGroupBox { color: blue; }");
  Colocar(frame7, 7200, fila, 4455, 1215);
  const BotonesArchivo archivos = CrearBotonesArchivo(frame7);
  b.bCrear = archivos.bCrear;
  b.bAccesar = archivos.bAccesar;
  b.bCargarExcel = archivos.bCargarExcel;
  b.bCrear->setIcon(IconoDibujado("crear"));
  b.bAccesar->setIcon(IconoDibujado("accesar"));
  b.bCargarExcel->setIcon(IconoDibujado("excel"));
  for (QPushButton* a : {b.bCrear, b.bAccesar, b.bCargarExcel}) a->setAutoDefault(false);
  p->bReporte()->setParent(frame7);
  QPushButton* fila7[] = {b.bCrear, b.bAccesar, b.bCargarExcel, p->bReporte()};
  for (int i = 0; i < 4; ++i) Colocar(fila7[i], 120 + 1070 * i, 240, 1030, 855);

  p->bCalculadora()->setParent(z);
  Colocar(p->bCalculadora(), 6480, fila + 240, 600, 600);
  // Qt hides a widget when its parent changes, so the four moved buttons must be shown again.
  for (QPushButton* c : {p->bImprimir(), p->bMenu(), p->bReporte(), p->bCalculadora()}) c->show();

  // setStyle does not take ownership. The zone owns the one style object that the buttons of both
  // frames share.
  auto* estilo = new EstiloBotonGrafico();
  estilo->setParent(z);
  for (QPushButton* c : fila6) c->setStyle(estilo);
  for (QPushButton* c : fila7) c->setStyle(estilo);
  // Marks the buttons whose caption may break between words.
  for (QPushButton* c : fila6) c->setProperty("leyendaPartida", true);
  for (QPushButton* c : fila7) c->setProperty("leyendaPartida", true);
  return b;
}

void EnlazarArchivos(Pantalla* pantalla, GridIngreso* grid,
                     std::map<QString, std::function<void()>> procedimientos,
                     std::function<const std::vector<double>*()> leerSerie) {
  // These screens' clearing procedures clear results only: a change of the
  // series clears them as a load does.
  (new VigiaEntradas(pantalla, [procedimientos] {
    // The lambda works on its own copy of the map, captured before the original is moved into the
    // link below. The procedures run in name order, the order of the map's keys.
    for (const auto& [nombre, p] : procedimientos) p();
  }))->Vigilar(grid);
  EnlaceArchivos e;
  e.pantalla = pantalla;
  e.grid = grid;
  e.procedimientos = std::move(procedimientos);
  e.prepararGuardado = [leerSerie](std::vector<double>& valores) {
    // More rows than the series can hold: the save fails and writes nothing.
    const std::vector<double>* serie = leerSerie();
    if (!serie) return Preparacion::Falla;
    // Copies the series, so the save does not depend on the screen's vector afterwards.
    valores = *serie;
    return Preparacion::Bien;
  };
  ConectarArchivos(e);
}

}  // namespace pluvi
