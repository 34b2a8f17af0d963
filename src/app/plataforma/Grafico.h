#pragma once
// The chart of every calculation screen (Qt Charts underneath).
//
// A chart holds up to six series of equally many points. Series and points are
// numbered from 1. Each point may carry a label text (shown under the
// horizontal axis, points evenly spaced) or a horizontal-axis value (points
// placed by that value); a point with neither stands at its number minus 1
// (0, 1, 2, ...). A value that was never given, or that is not a finite number,
// is not drawn; neither is a value of 0 or less on a logarithmic axis.
//
// Usual sequence of a screen:
//   g->FijarTipo(Grafico::Tipo::Linea);
//   g->FijarColorFondo(11);
//   g->FijarBorde(true);
//   g->FijarDimensiones(3, n + 1);
//   g->FijarLeyenda(1, "Exp"); ...
//   g->FijarEtiquetas(textos);          // or FijarPosicionesX(valores)
//   g->FijarSerie(1, valores1); ...
//   g->show();
//   g->Dibujar();
// and the screen's clearing: g->Restablecer(11);
//
// The title, the axis titles, the chart type, the scales, the background and
// the border are settings of the chart that survive Limpiar(); the dimensions,
// legends, labels, horizontal values and values are its data, which Limpiar()
// discards.
#include <QColor>
#include <QFrame>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/comun/MarcasEje.h"

class QCategoryAxis;
class QValueAxis;
class QChart;
class QChartView;
class QPainter;

namespace pluvi {

class Grafico : public QFrame {
  Q_OBJECT
 public:
  static constexpr int kMaxSeries = 6;
  static constexpr int kMaxPuntos = 20000;

  enum class Tipo { Linea, Dispersion, Area };
  enum class Escala { Numerica, Logaritmica };

  explicit Grafico(QWidget* parent = nullptr);
  ~Grafico() override;

  // ---- settings (kept by Limpiar) ----
  void FijarTipo(Tipo tipo);
  void FijarTitulo(const QString& titulo);
  void FijarTituloEjeX(const QString& titulo);
  void FijarTituloEjeY(const QString& titulo);
  void FijarEscalaX(Escala escala);
  void FijarEscalaY(Escala escala);
  // Background by the classic 16-colour palette index (7 = #C0C0C0,
  // 11 = #00FFFF). An index outside 0..15 is ignored and returns false.
  bool FijarColorFondo(int indice);
  // Single-line border on or off.
  void FijarBorde(bool borde);
  // The palette colour of an index 0..15 (black for any other index).
  static QColor ColorPaleta(int indice);

  // ---- data (discarded by Limpiar) ----
  // Declares series x points, all empty. Refuses (false, nothing changes)
  // outside 1..kMaxSeries series or 1..kMaxPuntos points.
  bool FijarDimensiones(int series, int puntos);
  // Each setter ignores (returns false) a series or point out of range.
  bool FijarLeyenda(int serie, const QString& texto);
  bool FijarEtiqueta(int punto, const QString& texto);
  bool FijarPosicionX(int punto, double x);
  bool FijarValor(int serie, int punto, double valor);
  // Whole lists, from point 1 on; entries past the declared points are ignored.
  void FijarSerie(int serie, const std::vector<double>& valores);
  void FijarEtiquetas(const QStringList& textos);
  void FijarPosicionesX(const std::vector<double>& posiciones);

  // ---- actions ----
  // Draws the data as they stand now.
  void Dibujar();
  // Clears the drawing and the data.
  void Limpiar();
  // The screens' reset of their graph: background colour, no border, cleared,
  // hidden.
  void Restablecer(int colorFondo);
  // The chart as a picture, and that picture on the clipboard.
  QImage Imagen();
  void CopiarAlPortapapeles();
  // Paints the chart into a rectangle of any paint device (vector output on a
  // printer).
  void Pintar(QPainter* pintor, const QRectF& destino);

  // ---- reading back (also what tests check) ----
  Tipo TipoGrafico() const { return tipo_; }
  QString Titulo() const { return titulo_; }
  QString TituloEjeX() const { return tituloX_; }
  QString TituloEjeY() const { return tituloY_; }
  Escala EscalaX() const { return escalaX_; }
  Escala EscalaY() const { return escalaY_; }
  int ColorFondo() const { return colorFondo_; }
  bool Borde() const { return borde_; }
  int NumSeries() const { return numSeries_; }
  int NumPuntos() const { return numPuntos_; }
  QString Leyenda(int serie) const;
  QString Etiqueta(int punto) const;
  std::optional<double> PosicionX(int punto) const;
  std::optional<double> Valor(int serie, int punto) const;
  // True from Dibujar() until Limpiar().
  bool Dibujado() const { return dibujado_; }
  // What the chart shows: the (x, y) points of a drawn series in drawing
  // order, the legend texts shown, the label texts under the horizontal axis.
  QList<QPointF> PuntosDibujados(int serie) const;
  QStringList LeyendasDibujadas() const;
  QStringList EtiquetasDibujadas() const;
  QChart* Grafica() const { return grafica_; }

  // The ticks of a numeric axis: first and last value and how many.
  using Marcas = MarcasEje;

 private:
  bool SerieValida(int serie) const { return serie >= 1 && serie <= numSeries_; }
  bool PuntoValido(int punto) const { return punto >= 1 && punto <= numPuntos_; }
  double XDelPunto(int punto) const;
  void QuitarDibujo();
  // Puts the label texts on the category axis: every k-th label, the
  // smallest k with which each label shows whole in the plot's width.
  void PonerEtiquetasEje();
  // Puts the numbers under a numeric horizontal axis: fewer ticks at round
  // steps until each number shows whole in the plot's width.
  void AjustarMarcasEje();

  QChartView* vista_ = nullptr;
  QChart* grafica_ = nullptr;

  Tipo tipo_ = Tipo::Linea;
  QString titulo_, tituloX_, tituloY_;
  Escala escalaX_ = Escala::Numerica;
  Escala escalaY_ = Escala::Numerica;
  int colorFondo_ = 15;
  bool borde_ = false;

  int numSeries_ = 0;
  int numPuntos_ = 0;
  QStringList leyendas_;
  QStringList etiquetas_;
  std::vector<std::optional<double>> posicionesX_;
  std::vector<std::vector<std::optional<double>>> valores_;
  bool dibujado_ = false;
  bool conLeyenda_ = false;
  QStringList etiquetasDibujadas_;
  // The category axis of a chart with labels: every labelled point's text
  // and position, and the step in force.
  QCategoryAxis* ejeCategorias_ = nullptr;
  // The numeric horizontal axis, and its ticks as first laid out.
  QValueAxis* ejeValoresX_ = nullptr;
  Marcas marcasX_;
  bool ajustandoMarcas_ = false;
  QList<QPair<QString, double>> categorias_;
  int pasoEtiquetas_ = 0;
};

}  // namespace pluvi
