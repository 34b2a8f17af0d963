#include "app/plataforma/Grafico.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QGuiApplication>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QPixmap>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/comun/MarcasEje.h"

namespace pluvi {
namespace {

// The classic 16-colour order.
constexpr QRgb kPaleta[16] = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

// Series colours that read on every background of the palette the screens use.
constexpr QRgb kColoresSerie[Grafico::kMaxSeries] = {
    0x0000A0, 0xC00000, 0x006400, 0x800080, 0x000000, 0xA05000,
};

// At most this many label texts under the horizontal axis; longer lists show
// every k-th label.
constexpr int kMaxEtiquetasVisibles = 15;
// Room a category label needs beyond its text: the axis pads each label on
// both sides, and a little more keeps it clear of eliding.
constexpr int kHolguraEtiqueta = 12;

struct Rango {
  double min = std::numeric_limits<double>::infinity();
  double max = -std::numeric_limits<double>::infinity();
  void Incluir(double v) {
    min = std::min(min, v);
    max = std::max(max, v);
  }
  bool Vacio() const { return !(min <= max); }
};

// Positions that are all whole numbers a few steps apart (month numbers,
// point numbers) get one tick per whole number.
constexpr int kMaxPasosEnteros = 24;

// Axis bounds: a logarithmic axis spans decades between these; a numeric
// axis stays within plus or minus kMaxLineal, where its span and its tick
// labels are still finite numbers.
constexpr double kMinLog = 1e-300;
constexpr double kMaxLog = 1e300;
constexpr double kMaxLineal = 1e300;

// Room the axis keeps on each side of a label of its numbers: a label wider
// than its share of the axis less this is cut.
constexpr int kRellenoMarca = 4;

// The format of a numeric axis's labels: whole numbers without exponent
// ("2000000", not "2e+06"), and as many decimals as the ticks ask ("0.25");
// "%g" for what would need more.
QString FormatoMarcas(const Grafico::Marcas& m) {
  const int d = DecimalesMarcas(m);
  return d < 0 ? QStringLiteral("%g") : QStringLiteral("%.%1f").arg(d);
}

// The texts the axis writes under its ticks.
QStringList TextosMarcas(const Grafico::Marcas& m) {
  QStringList t;
  const QByteArray formato = FormatoMarcas(m).toLatin1();
  const double cero = 1e-12 * std::max(std::fabs(m.min), std::fabs(m.max));
  for (int i = 0; i < m.n; ++i) {
    double v = m.min + i * (m.max - m.min) / std::max(1, m.n - 1);
    if (std::fabs(v) < cero) v = 0.0;
    t << QString::asprintf(formato.constData(), v);
  }
  return t;
}

void PonerMarcas(QValueAxis* eje, const Grafico::Marcas& m) {
  eje->setRange(m.min, m.max);
  eje->setTickCount(m.n);
  eje->setLabelFormat(FormatoMarcas(m));
}

QAbstractAxis* EjeNumerico(Grafico::Escala escala, Rango r, bool enteros) {
  if (escala == Grafico::Escala::Logaritmica) {
    auto* eje = new QLogValueAxis;
    eje->setBase(10.0);
    eje->setLabelFormat("%g");
    eje->setMinorTickCount(-1);
    double inf = 1.0, sup = 10.0;
    if (!r.Vacio()) {
      // Decades held well inside the double range: a bound of 0 or infinity
      // (values near the ends of the range) sends the axis into endless
      // recalculation. Points beyond the bounds are clipped.
      inf = std::clamp(std::pow(10.0, std::floor(std::log10(r.min))), kMinLog, kMaxLog);
      sup = std::clamp(std::pow(10.0, std::ceil(std::log10(r.max))), kMinLog, kMaxLog);
      if (!(sup > inf)) sup = inf * 10.0;
    }
    // A range that starts exactly on a power of ten loses its first label.
    eje->setRange(inf * 0.999, sup);
    return eje;
  }
  auto* eje = new QValueAxis;
  double inf = 0.0, sup = 1.0;
  if (!r.Vacio()) {
    // Bounds held where their difference stays a finite number (otherwise
    // the axis labels read "inf" and "nan" and nothing is drawn).
    inf = std::clamp(r.min, -kMaxLineal, kMaxLineal);
    sup = std::clamp(r.max, -kMaxLineal, kMaxLineal);
    // One value, or values too close together for the axis to tell apart
    // (it draws nothing over a span below the smallest normal numbers).
    if (!(sup - inf >= kMinLog)) {
      const double d = std::fabs(inf) < kMinLog ? 1.0 : std::fabs(inf) * 0.1;
      inf -= d;
      sup += d;
    }
  }
  const double pasos = sup - inf;
  if (enteros && !r.Vacio() && pasos >= 1.0 && pasos <= kMaxPasosEnteros)
    PonerMarcas(eje, {inf, sup, static_cast<int>(pasos) + 1});
  else
    PonerMarcas(eje, MarcasRedondas(inf, sup, 6));
  return eje;
}

}  // namespace

Grafico::Grafico(QWidget* parent) : QFrame(parent) {
  grafica_ = new QChart;
  grafica_->setBackgroundRoundness(0);
  grafica_->setMargins(QMargins(4, 4, 4, 4));
  grafica_->legend()->setAlignment(Qt::AlignRight);
  grafica_->legend()->hide();
  vista_ = new QChartView(grafica_, this);
  vista_->setObjectName("vistaGrafico");
  vista_->setRenderHint(QPainter::Antialiasing);
  vista_->setFrameShape(QFrame::NoFrame);
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->addWidget(vista_);
  FijarColorFondo(colorFondo_);
  FijarBorde(false);
  // A chart laid out anew (drawn, resized) shows as many labels as fit.
  connect(grafica_, &QChart::plotAreaChanged, this, [this] {
    PonerEtiquetasEje();
    AjustarMarcasEje();
  });
}

Grafico::~Grafico() = default;

QColor Grafico::ColorPaleta(int indice) {
  if (indice < 0 || indice > 15) return QColor(Qt::black);
  return QColor(kPaleta[indice]);
}

void Grafico::FijarTipo(Tipo tipo) { tipo_ = tipo; }

void Grafico::FijarTitulo(const QString& titulo) {
  titulo_ = titulo;
  grafica_->setTitle(titulo);
}

void Grafico::FijarTituloEjeX(const QString& titulo) { tituloX_ = titulo; }
void Grafico::FijarTituloEjeY(const QString& titulo) { tituloY_ = titulo; }
void Grafico::FijarEscalaX(Escala escala) { escalaX_ = escala; }
void Grafico::FijarEscalaY(Escala escala) { escalaY_ = escala; }

bool Grafico::FijarColorFondo(int indice) {
  if (indice < 0 || indice > 15) return false;
  colorFondo_ = indice;
  const QColor c = ColorPaleta(indice);
  grafica_->setBackgroundBrush(c);
  vista_->setBackgroundBrush(c);
  return true;
}

void Grafico::FijarBorde(bool borde) {
  borde_ = borde;
  setFrameStyle(borde ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
  setLineWidth(1);
}

bool Grafico::FijarDimensiones(int series, int puntos) {
  if (series < 1 || series > kMaxSeries || puntos < 1 || puntos > kMaxPuntos) return false;
  numSeries_ = series;
  numPuntos_ = puntos;
  leyendas_ = QStringList(series, QString());
  etiquetas_ = QStringList(puntos, QString());
  posicionesX_.assign(puntos, std::nullopt);
  valores_.assign(series, std::vector<std::optional<double>>(puntos, std::nullopt));
  return true;
}

bool Grafico::FijarLeyenda(int serie, const QString& texto) {
  if (!SerieValida(serie)) return false;
  leyendas_[serie - 1] = texto;
  return true;
}

bool Grafico::FijarEtiqueta(int punto, const QString& texto) {
  if (!PuntoValido(punto)) return false;
  etiquetas_[punto - 1] = texto;
  return true;
}

bool Grafico::FijarPosicionX(int punto, double x) {
  if (!PuntoValido(punto)) return false;
  posicionesX_[punto - 1] = std::isfinite(x) ? std::optional<double>(x) : std::nullopt;
  return true;
}

bool Grafico::FijarValor(int serie, int punto, double valor) {
  if (!SerieValida(serie) || !PuntoValido(punto)) return false;
  valores_[serie - 1][punto - 1] = std::isfinite(valor) ? std::optional<double>(valor) : std::nullopt;
  return true;
}

void Grafico::FijarSerie(int serie, const std::vector<double>& valores) {
  if (!SerieValida(serie)) return;
  const int n = std::min<int>(numPuntos_, static_cast<int>(valores.size()));
  for (int p = 1; p <= n; ++p) FijarValor(serie, p, valores[p - 1]);
}

void Grafico::FijarEtiquetas(const QStringList& textos) {
  const int n = std::min<int>(numPuntos_, static_cast<int>(textos.size()));
  for (int p = 1; p <= n; ++p) etiquetas_[p - 1] = textos[p - 1];
}

void Grafico::FijarPosicionesX(const std::vector<double>& posiciones) {
  const int n = std::min<int>(numPuntos_, static_cast<int>(posiciones.size()));
  for (int p = 1; p <= n; ++p) FijarPosicionX(p, posiciones[p - 1]);
}

QString Grafico::Leyenda(int serie) const { return SerieValida(serie) ? leyendas_[serie - 1] : QString(); }
QString Grafico::Etiqueta(int punto) const { return PuntoValido(punto) ? etiquetas_[punto - 1] : QString(); }

std::optional<double> Grafico::PosicionX(int punto) const {
  return PuntoValido(punto) ? posicionesX_[punto - 1] : std::nullopt;
}

std::optional<double> Grafico::Valor(int serie, int punto) const {
  return SerieValida(serie) && PuntoValido(punto) ? valores_[serie - 1][punto - 1] : std::nullopt;
}

double Grafico::XDelPunto(int punto) const {
  const auto& x = posicionesX_[punto - 1];
  return x ? *x : static_cast<double>(punto - 1);
}

void Grafico::QuitarDibujo() {
  grafica_->removeAllSeries();
  for (QAbstractAxis* eje : grafica_->axes()) {
    grafica_->removeAxis(eje);
    delete eje;
  }
  grafica_->legend()->hide();
  conLeyenda_ = false;
  etiquetasDibujadas_.clear();
  ejeValoresX_ = nullptr;
  ejeCategorias_ = nullptr;
  categorias_.clear();
  pasoEtiquetas_ = 0;
}

void Grafico::Dibujar() {
  QuitarDibujo();
  grafica_->setTitle(titulo_);

  bool hayEtiquetas = false;
  for (const QString& t : etiquetas_) hayEtiquetas = hayEtiquetas || !t.isEmpty();
  const bool logX = escalaX_ == Escala::Logaritmica && !hayEtiquetas;
  const bool logY = escalaY_ == Escala::Logaritmica;

  // Points of each series, in point order, leaving out what cannot be drawn.
  Rango rx, ry;
  bool xEnteras = true;
  QList<QList<QPointF>> dibujados(numSeries_);
  for (int s = 1; s <= numSeries_; ++s) {
    QList<QPointF>& puntos = dibujados[s - 1];
    puntos.reserve(numPuntos_);
    for (int p = 1; p <= numPuntos_; ++p) {
      const auto& v = valores_[s - 1][p - 1];
      if (!v) continue;
      const double x = XDelPunto(p);
      if ((logY && *v <= 0.0) || (logX && x <= 0.0)) continue;
      puntos.append(QPointF(x, *v));
      xEnteras = xEnteras && x == std::floor(x);
      rx.Incluir(x);
      ry.Incluir(*v);
    }
  }
  if (tipo_ == Tipo::Area && !logY && !ry.Vacio()) ry.Incluir(0.0);

  QAbstractAxis* ejeX = nullptr;
  if (hayEtiquetas) {
    auto* eje = new QCategoryAxis;
    eje->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    Rango todas;
    for (int p = 1; p <= numPuntos_; ++p) todas.Incluir(XDelPunto(p));
    categorias_.clear();
    for (int p = 1; p <= numPuntos_; ++p)
      if (!etiquetas_[p - 1].isEmpty()) categorias_.append({etiquetas_[p - 1], XDelPunto(p)});
    ejeCategorias_ = eje;
    pasoEtiquetas_ = 0;
    PonerEtiquetasEje();
    double inf = std::clamp(todas.min, -kMaxLineal, kMaxLineal), sup = std::clamp(todas.max, -kMaxLineal, kMaxLineal);
    if (todas.Vacio()) inf = 0.0, sup = 1.0;
    if (sup == inf) inf -= 1.0, sup += 1.0;
    const double margen = (sup - inf) * 0.02;
    eje->setStartValue(inf - margen);
    eje->setRange(inf - margen, sup + margen);
    ejeX = eje;
  } else {
    ejeX = EjeNumerico(logX ? Escala::Logaritmica : Escala::Numerica, rx, xEnteras);
    if ((ejeValoresX_ = qobject_cast<QValueAxis*>(ejeX)))
      marcasX_ = {ejeValoresX_->min(), ejeValoresX_->max(), ejeValoresX_->tickCount()};
  }
  QAbstractAxis* ejeY = EjeNumerico(logY ? Escala::Logaritmica : Escala::Numerica, ry, false);
  ejeX->setTitleText(tituloX_);
  ejeY->setTitleText(tituloY_);
  grafica_->addAxis(ejeX, Qt::AlignBottom);
  grafica_->addAxis(ejeY, Qt::AlignLeft);

  bool hayLeyenda = false;
  for (int s = 1; s <= numSeries_; ++s) {
    QAbstractSeries* serie = nullptr;
    const QColor color(kColoresSerie[s - 1]);
    switch (tipo_) {
      case Tipo::Linea: {
        auto* l = new QLineSeries;
        l->replace(dibujados[s - 1]);
        QPen lapiz(color);
        lapiz.setWidthF(1.5);
        l->setPen(lapiz);
        l->setPointsVisible(dibujados[s - 1].size() <= 60);
        serie = l;
        break;
      }
      case Tipo::Dispersion: {
        auto* d = new QScatterSeries;
        d->replace(dibujados[s - 1]);
        d->setMarkerSize(7.0);
        d->setColor(color);
        d->setBorderColor(color);
        serie = d;
        break;
      }
      case Tipo::Area: {
        auto* borde = new QLineSeries;
        borde->replace(dibujados[s - 1]);
        auto* a = new QAreaSeries(borde);
        borde->setParent(a);
        QColor relleno = color;
        relleno.setAlpha(150);
        a->setBrush(relleno);
        a->setPen(QPen(color));
        serie = a;
        break;
      }
    }
    serie->setName(leyendas_[s - 1]);
    grafica_->addSeries(serie);
    serie->attachAxis(ejeX);
    serie->attachAxis(ejeY);
    const bool conLeyenda = !leyendas_[s - 1].isEmpty();
    hayLeyenda = hayLeyenda || conLeyenda;
    for (QLegendMarker* m : grafica_->legend()->markers(serie)) m->setVisible(conLeyenda);
  }
  grafica_->legend()->setVisible(hayLeyenda);
  conLeyenda_ = hayLeyenda;
  dibujado_ = true;
  // A chart drawn again over a plot of the same size is not laid out anew.
  AjustarMarcasEje();
}

void Grafico::PonerEtiquetasEje() {
  if (!ejeCategorias_ || categorias_.isEmpty()) return;
  // The plot's width once laid out; before that no width limits the labels
  // (the layout that follows puts them anew).
  const double ancho = grafica_->plotArea().width();
  const QFontMetrics fm(ejeCategorias_->labelsFont());
  int mayor = 0;
  for (const auto& c : categorias_) mayor = std::max(mayor, fm.horizontalAdvance(c.first));
  const int n = static_cast<int>(categorias_.size());
  int paso = std::max(1, (n + kMaxEtiquetasVisibles - 1) / kMaxEtiquetasVisibles);
  // The axis gives each label an equal share of its width (one share more
  // than the labels it shows).
  while (ancho >= 1 && paso < n && ancho / ((n + paso - 1) / paso + 1) < mayor + kHolguraEtiqueta) ++paso;
  if (paso == pasoEtiquetas_) return;
  pasoEtiquetas_ = paso;
  for (const QString& l : ejeCategorias_->categoriesLabels()) ejeCategorias_->remove(l);
  etiquetasDibujadas_.clear();
  int usadas = 0;
  for (int k = 0; k < n; k += paso) {
    // The axis keeps one label per text: equal texts are told apart by
    // invisible zero-width characters.
    ejeCategorias_->append(categorias_[k].first + QString(usadas, QChar(0x200B)), categorias_[k].second);
    etiquetasDibujadas_ << categorias_[k].first;
    ++usadas;
  }
}

void Grafico::AjustarMarcasEje() {
  QValueAxis* eje = ejeValoresX_;
  // Setting the ticks lays the chart out again, which calls here once more.
  if (!eje || ajustandoMarcas_ || grafica_->plotArea().width() < 1) return;
  ajustandoMarcas_ = true;
  // The axis gives each label an equal share of its width, less its padding.
  const QFontMetrics fm(eje->labelsFont());
  auto mayor = [&](const Marcas& m) {
    int a = 0;
    for (const QString& t : TextosMarcas(m)) a = std::max(a, fm.horizontalAdvance(t));
    return a;
  };
  auto caben = [&](const Marcas& m, double ancho) { return ancho / m.n - 2 * kRellenoMarca >= mayor(m); };
  auto actuales = [&] { return Marcas{eje->min(), eje->max(), eje->tickCount()}; };
  // From the ticks as first laid out, fewer at round steps over the same
  // values until each label fits whole in its share.
  const double ancho = grafica_->plotArea().width();
  Marcas m = marcasX_;
  for (int pedidas = m.n - 1; !caben(m, ancho) && pedidas >= 2; --pedidas)
    m = MarcasRedondas(marcasX_.min, marcasX_.max, pedidas);
  // More ticks than shown need room to spare: the plot laid out anew for
  // them may come out narrower by a label.
  const Marcas antes = actuales();
  if (m.n > antes.n && !caben(m, ancho - mayor(m))) m = antes;
  if (m.n != antes.n || m.min != antes.min || m.max != antes.max) PonerMarcas(eje, m);
  // The plot laid out for these ticks may be narrower: fewer still until
  // they fit.
  for (int pedidas = m.n - 1; pedidas >= 2 && !caben(actuales(), grafica_->plotArea().width()); --pedidas) {
    m = MarcasRedondas(marcasX_.min, marcasX_.max, pedidas);
    if (m.n < eje->tickCount()) PonerMarcas(eje, m);
  }
  ajustandoMarcas_ = false;
}

void Grafico::Limpiar() {
  QuitarDibujo();
  numSeries_ = 0;
  numPuntos_ = 0;
  leyendas_.clear();
  etiquetas_.clear();
  posicionesX_.clear();
  valores_.clear();
  dibujado_ = false;
}

void Grafico::Restablecer(int colorFondo) {
  FijarColorFondo(colorFondo);
  FijarBorde(false);
  Limpiar();
  hide();
}

QImage Grafico::Imagen() {
  QSize tam = size();
  if (tam.width() < 50 || tam.height() < 50) tam = QSize(640, 480);
  QImage imagen(tam, QImage::Format_ARGB32);
  imagen.fill(Qt::white);
  QPainter p(&imagen);
  Pintar(&p, QRectF(QPointF(0, 0), QSizeF(tam)));
  p.end();
  return imagen;
}

void Grafico::CopiarAlPortapapeles() {
  if (QClipboard* c = QGuiApplication::clipboard()) c->setImage(Imagen());
}

void Grafico::Pintar(QPainter* pintor, const QRectF& destino) {
  if (!pintor) return;
  // The chart is laid out for the rectangle it is painted into.
  const QRectF antes = grafica_->geometry();
  grafica_->resize(destino.size());
  if (grafica_->layout()) grafica_->layout()->activate();
  pintor->save();
  pintor->fillRect(destino, ColorPaleta(colorFondo_));
  pintor->setRenderHint(QPainter::Antialiasing);
  pintor->translate(destino.topLeft());
  grafica_->scene()->render(pintor, QRectF(QPointF(0, 0), destino.size()),
                            QRectF(grafica_->pos(), destino.size()));
  pintor->restore();
  if (antes.isValid()) {
    grafica_->setGeometry(antes);
    if (grafica_->layout()) grafica_->layout()->activate();
  }
}

QList<QPointF> Grafico::PuntosDibujados(int serie) const {
  if (!dibujado_) return {};
  const QList<QAbstractSeries*> series = grafica_->series();
  if (serie < 1 || serie > series.size()) return {};
  QAbstractSeries* s = series[serie - 1];
  if (auto* a = qobject_cast<QAreaSeries*>(s)) return a->upperSeries()->points();
  if (auto* xy = qobject_cast<QXYSeries*>(s)) return xy->points();
  return {};
}

QStringList Grafico::LeyendasDibujadas() const {
  QStringList l;
  if (!dibujado_ || !conLeyenda_) return l;
  // Marker visibility follows the item tree (a hidden window hides it), so
  // the series names tell what the legend carries.
  for (QAbstractSeries* s : grafica_->series())
    if (!s->name().isEmpty()) l << s->name();
  return l;
}

QStringList Grafico::EtiquetasDibujadas() const { return dibujado_ ? etiquetasDibujadas_ : QStringList(); }

}  // namespace pluvi
