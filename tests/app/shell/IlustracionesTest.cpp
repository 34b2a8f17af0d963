// The fixed pictures of the intensity, rainfall-runoff and radiation screens:
// each stands where its screen shows it, whole, beside what it explains, and
// draws its own scheme (not an empty card).
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QHeaderView>
#include <gtest/gtest.h>

#include "Ayudantes.h"
#include "app/pantalla/Pantalla.h"
#include "app/pantalla/RegistroPantallas.h"

using namespace pluvi;

namespace {

struct CasoDibujo {
  const char* pantalla;
  int pestana;          // page of SSTab1 that holds it, -1 without tabs
  const char* vecino;   // the control it stands beside
};

// The share of the picture's pixels that are not the card's white, and the
// number of colours drawn.
struct Trazo {
  double tinta = 0;
  int colores = 0;
  QImage imagen;
};

Trazo Medir(QWidget* w) {
  Trazo t;
  t.imagen = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QSet<QRgb> colores;
  qint64 tinta = 0;
  for (int y = 2; y < t.imagen.height() - 2; ++y)
    for (int x = 2; x < t.imagen.width() - 2; ++x) {
      const QRgb c = t.imagen.pixel(x, y);
      colores.insert(c);
      if (c != qRgb(255, 255, 255)) ++tinta;
    }
  t.tinta = static_cast<double>(tinta) / ((t.imagen.width() - 4) * (t.imagen.height() - 4));
  t.colores = colores.size();
  return t;
}

// Two rectangles side by side or one over the other, with at most `hueco`
// pixels between them and a common stretch.
bool Junto(const QRect& a, const QRect& b, int hueco) {
  const bool filas = a.top() <= b.bottom() && b.top() <= a.bottom();
  const bool columnas = a.left() <= b.right() && b.left() <= a.right();
  const int dx = std::max(b.left() - a.right(), a.left() - b.right());
  const int dy = std::max(b.top() - a.bottom(), a.top() - b.bottom());
  return (filas && dx > 0 && dx <= hueco) || (columnas && dy > 0 && dy <= hueco);
}

}  // namespace

TEST(Ilustraciones, CadaPantallaMuestraSuDibujoJuntoALoQueExplica) {
  RegistroPantallas::Instancia().Reiniciar();
  pruebas::RegistroMensajes mensajes;
  const CasoDibujo casos[] = {
      {"frmIntensidadMax", 0, "fraDiseno"},
      {"frmQmaxRacional", 0, "Frame5"},
      {"frmQmaxMacMath", 0, "Frame5"},
      {"frmQmaxRacDyckPeschke", 0, "Frame5"},
      {"frmQmaxMacMathDyckPeschke", 0, "Frame5"},
      {"frmPenman", -1, "Frame3"},
      {"frmHargreaves", -1, "Frame2"},
  };
  QList<QImage> dibujos;
  for (const CasoDibujo& c : casos) {
    SCOPED_TRACE(c.pantalla);
    pruebas::PantallaAbierta<Pantalla> p(QString::fromLatin1(c.pantalla));
    ASSERT_NE(p.w, nullptr);
    QWidget* dibujo = p.C("Picture1");
    ASSERT_NE(dibujo, nullptr);
    EXPECT_EQ(qobject_cast<QLabel*>(dibujo), nullptr);  // drawn, not a stored image
    if (c.pestana >= 0) {
      auto* tab = p.C<QTabWidget>("SSTab1");
      ASSERT_NE(tab, nullptr);
      EXPECT_EQ(tab->indexOf(dibujo->parentWidget()), c.pestana);
      tab->setCurrentIndex(c.pestana == 0 ? 1 : 0);
      QApplication::processEvents();
      EXPECT_FALSE(dibujo->isVisible());
      tab->setCurrentIndex(c.pestana);
    }
    QApplication::processEvents();
    EXPECT_TRUE(dibujo->isVisible());
    EXPECT_GE(dibujo->width(), 120);
    EXPECT_GE(dibujo->height(), 70);
    // Whole inside its page, beside the control it explains.
    EXPECT_TRUE(dibujo->parentWidget()->rect().contains(dibujo->geometry()));
    QWidget* vecino = p.C(c.vecino);
    ASSERT_NE(vecino, nullptr);
    const QRect v(vecino->mapTo(dibujo->parentWidget(), QPoint(0, 0)), vecino->size());
    EXPECT_TRUE(Junto(dibujo->geometry(), v, 40)) << c.vecino;
    const Trazo t = Medir(dibujo);
    EXPECT_GT(t.tinta, 0.04);
    EXPECT_GE(t.colores, 6);
    dibujos << t.imagen;
  }
  // The rainfall-runoff screens draw one basin, with the rational formula or
  // Mac Math's; the radiation screens one balance; the drawings differ.
  auto igual = [](const QImage& a, const QImage& b) {
    return a.scaled(80, 60, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) ==
           b.scaled(80, 60, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  };
  EXPECT_FALSE(igual(dibujos[0], dibujos[1]));
  EXPECT_FALSE(igual(dibujos[1], dibujos[2]));
  EXPECT_TRUE(igual(dibujos[2], dibujos[4]));
  EXPECT_FALSE(igual(dibujos[1], dibujos[5]));
  EXPECT_FALSE(igual(dibujos[0], dibujos[5]));
  EXPECT_TRUE(mensajes.mensajes.empty());
}

// On the Dyck-Peschke flow screens the labels "D" and "Imax" name the table
// of generated intensities: "D" beside its title row of durations, "Imax"
// beside its body.
TEST(Ilustraciones, EtiquetasDeLaTablaDyckPeschke) {
  RegistroPantallas::Instancia().Reiniciar();
  pruebas::RegistroMensajes mensajes;
  for (const char* nombre : {"frmQmaxRacDyckPeschke", "frmQmaxMacMathDyckPeschke"}) {
    SCOPED_TRACE(nombre);
    pruebas::PantallaAbierta<Pantalla> p(QString::fromLatin1(nombre));
    ASSERT_NE(p.w, nullptr);
    p.C<QTabWidget>("SSTab1")->setCurrentIndex(2);
    QApplication::processEvents();
    auto* tabla = p.C<QTableWidget>("grdImaxOrdT");
    auto* d = p.C<QLabel>("lblD");
    auto* imax = p.C<QLabel>("lblImax");
    ASSERT_TRUE(tabla && d && imax);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(imax->isVisible());
    const QRect t = tabla->geometry();
    const int titulo = tabla->horizontalHeader()->height();
    const QRect filaTitulos(t.left(), t.top(), t.width(), titulo + tabla->frameWidth());
    const QRect cuerpo(t.left(), t.top() + titulo, t.width(), t.height() - titulo);
    EXPECT_TRUE(Junto(d->geometry(), t, 20));
    EXPECT_TRUE(filaTitulos.contains(QPoint(t.left() + 1, d->geometry().center().y())));
    EXPECT_TRUE(Junto(imax->geometry(), t, 20));
    EXPECT_TRUE(cuerpo.contains(QPoint(t.left() + 1, imax->geometry().center().y())));
  }
}
