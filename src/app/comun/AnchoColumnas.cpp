#include "app/comun/AnchoColumnas.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <climits>
#include <map>
#include <optional>

#include "app/plataforma/Twips.h"

namespace pluvi {

int AnchoConTitulo(const QTableWidget* t, int columna, int pixeles) {
  const QTableWidgetItem* h = t->horizontalHeaderItem(columna);
  if (!h || h->text().isEmpty()) return pixeles;
  // The title's text, the header's margins on both sides and its frame.
  const QFontMetrics fm(t->horizontalHeader()->font());
  const int margen = t->horizontalHeader()->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, t->horizontalHeader());
  return std::max(pixeles, fm.horizontalAdvance(h->text()) + 2 * margen + 4);
}

namespace {

// The widths of many texts in one font. Texts that differ only in their
// digits take the same width when the font's digits are all as wide and kern
// alike, beside one another and beside the other characters of the texts (the
// tabular figures of the fonts used here): such texts are measured once, in
// the shape of their digits. Any other text is measured as it is. A column of
// thousands of numbers takes a few dozen measures.
QString Par(QChar a, QChar b) {
  QString s(2, Qt::Uninitialized);
  s[0] = a;
  s[1] = b;
  return s;
}

class MedidorTextos {
 public:
  explicit MedidorTextos(const QFont& fuente) : fuente_(fuente), fm_(fuente), cifras_(Cifras(fuente.key())) {}

  int Ancho(const QString& texto) {
    QString forma = texto;
    bool conCifras = false;
    for (QChar& c : forma) {
      if (c >= u'1' && c <= u'9') {
        c = u'0';
        conCifras = true;
      } else if (c != u'0' && !Vecino(c)) {
        return fm_.horizontalAdvance(texto);
      }
    }
    if (!conCifras || !cifras_.iguales) return fm_.horizontalAdvance(texto);
    auto i = formas_.constFind(forma);
    if (i != formas_.constEnd()) return *i;
    const int ancho = fm_.horizontalAdvance(forma);
    formas_.insert(forma, ancho);
    return ancho;
  }

 private:
  // What is known of a font's digits: whether they are interchangeable, and
  // for which other characters beside them.
  struct DatosCifras {
    bool decidido = false;
    bool iguales = false;
    QHash<QChar, bool> vecinos;
  };

  // Decided on the font's advances before rounding.
  DatosCifras& Cifras(const QString& clave) {
    // A map keeps each font's entry in place as others are added.
    static std::map<QString, DatosCifras> fuentes;
    DatosCifras& d = fuentes[clave];
    if (!d.decidido) {
      d.decidido = true;
      const QFontMetricsF fm(fuente_);
      const qreal cero = fm.horizontalAdvance(QStringLiteral("0"));
      const qreal dos = fm.horizontalAdvance(QStringLiteral("00"));
      d.iguales = true;
      for (char16_t a = u'0'; a <= u'9' && d.iguales; ++a) {
        if (fm.horizontalAdvance(QString(QChar(a))) != cero) d.iguales = false;
        for (char16_t b = u'0'; b <= u'9' && d.iguales; ++b)
          if (fm.horizontalAdvance(Par(QChar(a), QChar(b))) != dos) d.iguales = false;
      }
    }
    return d;
  }

  // A character beside which every digit takes the width of a 0.
  bool Vecino(QChar c) {
    auto i = cifras_.vecinos.constFind(c);
    if (i != cifras_.vecinos.constEnd()) return *i;
    bool igual = cifras_.iguales && !c.isSurrogate() && !c.isMark();
    if (igual) {
      const QFontMetricsF fm(fuente_);
      const qreal antes = fm.horizontalAdvance(Par(c, QChar(u'0')));
      const qreal despues = fm.horizontalAdvance(Par(QChar(u'0'), c));
      for (char16_t d = u'1'; d <= u'9' && igual; ++d)
        igual = fm.horizontalAdvance(Par(c, QChar(d))) == antes && fm.horizontalAdvance(Par(QChar(d), c)) == despues;
    }
    cifras_.vecinos.insert(c, igual);
    return igual;
  }

  QFont fuente_;
  QFontMetrics fm_;
  DatosCifras& cifras_;
  QHash<QString, int> formas_;
};

}  // namespace

void AnchoMinimoTitulos(QTableWidget* t) {
  // A cell's text keeps the view's text margin on both sides and the grid line.
  const int margen = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1) + (t->showGrid() ? 1 : 0);
  // One measurer for the table's font, and one for each font of its own a
  // cell brings.
  MedidorTextos medidorTabla(t->font());
  QFont fuenteCelda;
  std::optional<MedidorTextos> medidorCelda;
  int extra = 0;
  for (int c = 0; c < t->columnCount(); ++c) {
    int necesario = AnchoConTitulo(t, c, t->columnWidth(c));
    for (int r = 0; r < t->rowCount(); ++r) {
      const QTableWidgetItem* i = t->item(r, c);
      if (!i || t->columnSpan(r, c) != 1) continue;
      const QString texto = i->text();
      if (texto.isEmpty()) continue;
      const QVariant fuente = i->data(Qt::FontRole);
      MedidorTextos* m = &medidorTabla;
      if (fuente.isValid()) {
        if (!medidorCelda || fuente.value<QFont>() != fuenteCelda) {
          fuenteCelda = fuente.value<QFont>();
          medidorCelda.emplace(fuenteCelda);
        }
        m = &*medidorCelda;
      }
      necesario = std::max(necesario, m->Ancho(texto) + margen);
    }
    if (t->columnWidth(c) < necesario) {
      extra += necesario - t->columnWidth(c);
      t->setColumnWidth(c, necesario);
    }
  }
  CrecerTabla(t, extra);
}

void AnchoMinimoColumna(QTableWidget* t, int c, const QStringList& textos) {
  if (c < 0 || c >= t->columnCount()) return;
  const int margen = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1) + (t->showGrid() ? 1 : 0);
  MedidorTextos medidor(t->font());
  int necesario = t->columnWidth(c);
  for (const QString& x : textos) necesario = std::max(necesario, medidor.Ancho(x) + margen);
  if (necesario > t->columnWidth(c)) {
    const int extra = necesario - t->columnWidth(c);
    t->setColumnWidth(c, necesario);
    CrecerTabla(t, extra);
  }
}

namespace {

// The free room, in pixels, past the right edge (or the bottom) of a control
// laid out by hand: up to the nearest control beside it (or under it), less a
// small gap, or up to its container's edge once the container is laid out.
int Holgura(const QWidget* w, bool derecha) {
  const QWidget* p = w->parentWidget();
  if (!p) return INT_MAX;
  const QRect g = w->geometry();
  const int hueco = TwipsAPixeles(60, w);
  int limite = p->isVisible() ? (derecha ? p->width() : p->height()) : INT_MAX;
  for (const QObject* o : p->children()) {
    const auto* s = qobject_cast<const QWidget*>(o);
    if (!s || s == w || s->isWindow() || s->isHidden()) continue;
    const QRect r = s->geometry();
    if (derecha) {
      // Beside it: sharing some of its height, and reaching further right.
      if (r.bottom() < g.top() || r.top() > g.bottom() || r.left() <= g.left() || r.right() <= g.right()) continue;
      limite = std::min(limite, r.left() - hueco);
    } else {
      if (r.right() < g.left() || r.left() > g.right() || r.top() <= g.top() || r.bottom() <= g.bottom()) continue;
      limite = std::min(limite, r.top() - hueco);
    }
  }
  if (limite == INT_MAX) return INT_MAX;
  return std::max(0, limite - (derecha ? g.right() + 1 : g.bottom() + 1));
}

}  // namespace

void CrecerTabla(QTableWidget* t, int extra) {
  // A width of the table's own (not a layout's) may grow into the room beside it.
  const bool anchoPropio = t->minimumWidth() == t->maximumWidth() && t->minimumWidth() > 0;
  if (extra > 0 && anchoPropio) t->setFixedWidth(t->width() + std::min(extra, Holgura(t, true)));
  // What still does not fit scrolls sideways: the bar takes the height of a
  // row from the view, which a table showing all its rows makes up for.
  const int vista = t->width() - 2 * t->frameWidth() - (t->verticalHeader()->isHidden() ? 0 : t->verticalHeader()->width());
  const bool barra = t->horizontalHeader()->length() > vista;
  const bool altoPropio = t->minimumHeight() == t->maximumHeight() && t->minimumHeight() > 0;
  if (!barra || !altoPropio || t->property("altoConBarra").toBool()) return;
  const int filas = t->verticalHeader()->length();
  const int alto = t->height() - 2 * t->frameWidth() - (t->horizontalHeader()->isHidden() ? 0 : t->horizontalHeader()->height());
  if (filas > alto) return;  // it scrolls its rows already
  const int bar = t->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, t->horizontalScrollBar());
  if (Holgura(t, false) < bar) return;
  t->setFixedHeight(t->height() + bar);
  t->setProperty("altoConBarra", true);
}

}  // namespace pluvi
