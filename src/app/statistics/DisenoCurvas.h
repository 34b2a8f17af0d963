#pragma once
// Small layout helpers of the two characteristic-curve screens: controls
// placed by the window's design in twips, picture buttons, the display-only
// result grid and the two button frames along the bottom.
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <vector>

#include "app/comun/Colocacion.h"
#include "app/plataforma/Iconos.h"
#include "app/plataforma/Twips.h"

namespace pluvi::curvas {

using ::pluvi::Colocar;

inline QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto, int x, int y,
                        const QColor& color = Qt::black, bool negrita = false, int ancho = 0, int alto = 0) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(QString::fromLatin1(nombre));
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, color);
  l->setPalette(p);
  if (negrita) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  if (ancho > 0) l->setWordWrap(true);
  Colocar(l, x, y, ancho, alto);
  return l;
}

inline QGroupBox* Marco(QWidget* padre, const char* nombre, const QString& titulo, int x, int y, int ancho,
                        int alto, bool azul = true) {
  auto* g = new QGroupBox(titulo, padre);
  g->setObjectName(QString::fromLatin1(nombre));
  if (azul) g->setStyleSheet(QStringLiteral("QGroupBox { color: #0000C0; }"));
  Colocar(g, x, y, ancho, alto);
  return g;
}

// A row of buttons filling a frame.
inline void FilaEnMarco(QGroupBox* marco, std::initializer_list<QPushButton*> botones) {
  auto* capa = new QHBoxLayout(marco);
  capa->setContentsMargins(4, 2, 4, 4);
  for (QPushButton* b : botones) {
    b->setParent(marco);
    capa->addWidget(b);
    b->show();
  }
}

// The bottom row of the window: the action frame, the calculator button and
// the files frame side by side, each at least its design width and wide
// enough for its buttons, below whatever stands above `y`.
inline void BarraInferior(QWidget* zona, QGroupBox* acciones, QPushButton* calculadora, QGroupBox* archivos,
                          int yTwips, int bajoDe = 0) {
  const int margen = TwipsAPixeles(120, zona);
  const int y = std::max(TwipsAPixeles(yTwips, zona), bajoDe + margen / 2);
  int x = margen;
  for (QWidget* w : {static_cast<QWidget*>(acciones), static_cast<QWidget*>(calculadora),
                     static_cast<QWidget*>(archivos)}) {
    const QSize h = w->sizeHint();
    w->setGeometry(x, w == calculadora ? y + TwipsAPixeles(240, zona) : y, std::max(w->width(), h.width()),
                   std::max(w->height(), h.height()));
    x = w->geometry().right() + 1 + margen;
  }
  zona->setMinimumSize(zona->minimumSize().expandedTo(QSize(x, archivos->geometry().bottom() + 1 + margen / 2)));
}

// Display-only result grid: titles in the header row, no label column,
// every column centred; sized to its columns plus 300 twips and to eight
// rows plus the title row.
inline QTableWidget* GridResultados(QWidget* padre, const char* nombre, const QStringList& titulos,
                                    const std::vector<int>& anchosTwips, int x, int y) {
  auto* g = new QTableWidget(padre);
  g->setObjectName(QString::fromLatin1(nombre));
  g->setColumnCount(titulos.size());
  g->setHorizontalHeaderLabels(titulos);
  g->verticalHeader()->hide();
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setWordWrap(false);
  g->verticalHeader()->setDefaultSectionSize(TwipsAPixeles(255, g));
  g->horizontalHeader()->setFixedHeight(TwipsAPixeles(340, g));
  g->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  g->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  // Each column is as wide as the design says, or as its title needs.
  const QFontMetrics fm(g->horizontalHeader()->font());
  int ancho = TwipsAPixeles(300, g);
  for (int c = 0; c < static_cast<int>(anchosTwips.size()) && c < titulos.size(); ++c) {
    const int a = std::max(TwipsAPixeles(anchosTwips[c], g), fm.horizontalAdvance(titulos[c]) + 12);
    g->setColumnWidth(c, a);
    ancho += a;
  }
  const int alto = TwipsAPixeles(340, g) + 8 * g->verticalHeader()->defaultSectionSize() + 2 * g->frameWidth();
  g->move(TwipsAPixeles(x, g), TwipsAPixeles(y, g));
  g->resize(ancho, alto);
  return g;
}

}  // namespace pluvi::curvas
