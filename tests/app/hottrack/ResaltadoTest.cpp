// The pointer moved over screens as a user moves it: buttons light up under
// it and go back to normal over the window background and over the frames
// and tab controls that restore them, and over nothing else.
#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "Ayudantes.h"
#include "core/hottrack/ConfiguracionResaltado.h"
#include "app/hottrack/ResaltadoBotones.h"
#include "app/shell/Catalogo.h"
#include "app/pantalla/Pantalla.h"

using namespace pluvi;
using pruebas::PantallaAbierta;

namespace {

struct Raton {
  QWidget* w;
  // Moves the pointer to the centre of `destino`, or to a point of the window.
  void A(QWidget* destino) { QTest::mouseMove(w, destino->mapTo(w, destino->rect().center())); }
  void A(QPoint p) { QTest::mouseMove(w, p); }
  // A point of `marco` on its own margin, away from its buttons.
  void AlBorde(QWidget* marco) {
    const QPoint p = marco->mapTo(w, QPoint(3, marco->height() - 3));
    QTest::mouseMove(w, p);
  }
};

int Img(PantallaAbierta<Pantalla>& s, const char* b) { return ImagenMostrada(s.C<QAbstractButton>(b)); }

// A point of the window's own background: its top-left corner area.
QPoint Fondo(QWidget* w) {
  for (int y = 1; y < w->height(); y += 4)
    for (int x = 1; x < w->width(); x += 4)
      if (!w->childAt(x, y) || w->childAt(x, y)->metaObject() == &QWidget::staticMetaObject) return {x, y};
  return {1, 1};
}

}  // namespace

// The gauging screen's example path: picture pairs of layout A.
TEST(Resaltado, RecorridoSobreLosMarcosYLaVentana) {
  PantallaAbierta<Pantalla> s("frmAforoCorren");
  Raton r{s.w};
  // Design-time pictures: every button normal.
  EXPECT_EQ(Img(s, "bCalcular"), 1);
  EXPECT_EQ(Img(s, "bGraficar"), 3);
  EXPECT_EQ(Img(s, "bCalculadora"), 17);
  EXPECT_EQ(Img(s, "bCargarExcel"), 19);
  EXPECT_EQ(ImagenMostrada(s.C<QAbstractButton>("bVelocidad")), 0);  // a plain button
  r.A(Fondo(s.w));
  r.A(s.C("bCalcular"));
  EXPECT_EQ(Img(s, "bCalcular"), 2);
  r.A(s.C("bCalcular"));  // again: stays highlighted
  EXPECT_EQ(Img(s, "bCalcular"), 2);
  // Straight onto the next button without a move over the frame: both lit.
  r.A(s.C("bGraficar"));
  EXPECT_EQ(Img(s, "bCalcular"), 2);
  EXPECT_EQ(Img(s, "bGraficar"), 4);
  // Frame7 restores only its own buttons.
  r.A(s.C("bAccesar"));
  EXPECT_EQ(Img(s, "bAccesar"), 14);
  r.AlBorde(s.C("Frame7"));
  EXPECT_EQ(Img(s, "bAccesar"), 13);
  EXPECT_EQ(Img(s, "bGraficar"), 4);
  // Frame6's margin restores its five.
  r.AlBorde(s.C("Frame6"));
  EXPECT_EQ(Img(s, "bCalcular"), 1);
  EXPECT_EQ(Img(s, "bGraficar"), 3);
  // The calculator is restored only by the window.
  r.A(s.C("bCalculadora"));
  EXPECT_EQ(Img(s, "bCalculadora"), 18);
  r.AlBorde(s.C("Frame7"));
  r.AlBorde(s.C("Frame6"));
  EXPECT_EQ(Img(s, "bCalculadora"), 18);
  // Controls that restore nothing leave it lit; the window restores it.
  r.A(s.C("txtho"));
  r.A(s.C("grdavq"));
  EXPECT_EQ(Img(s, "bCalculadora"), 18);
  r.A(Fondo(s.w));
  EXPECT_EQ(Img(s, "bCalculadora"), 17);
}

TEST(Resaltado, Frame7DelGrupoDeDatosAgrupadosRestauraLaCalculadora) {
  for (const char* nombre : {"frmParEstAgru", "frmParamEsta"}) {
    PantallaAbierta<Pantalla> s(nombre);
    Raton r{s.w};
    r.A(s.C("bCalculadora"));
    EXPECT_EQ(Img(s, "bCalculadora"), 18) << nombre;
    r.AlBorde(s.C("Frame7"));
    EXPECT_EQ(Img(s, "bCalculadora"), QString(nombre) == "frmParEstAgru" ? 17 : 18) << nombre;
  }
}

TEST(Resaltado, BotonDeshabilitadoNoSeResaltaYPresionadoMuestraSuDibujo) {
  PantallaAbierta<Pantalla> s("frmDistriFre");
  Raton r{s.w};
  // This screen opens with calculate and open highlighted.
  EXPECT_EQ(Img(s, "bCalcular"), 2);
  EXPECT_EQ(Img(s, "bAccesar"), 14);
  r.AlBorde(s.C("Frame6"));
  EXPECT_EQ(Img(s, "bCalcular"), 1);
  EXPECT_EQ(Img(s, "bAccesar"), 14);
  auto* calc = s.C<QAbstractButton>("bCalcular");
  const qint64 normal = calc->icon().cacheKey();
  calc->setDown(true);
  emit calc->pressed();
  EXPECT_NE(calc->icon().cacheKey(), normal);  // the pressed drawing
  calc->setDown(false);
  emit calc->released();
  EXPECT_EQ(Img(s, "bCalcular"), 1);
  auto* orden = s.C<QAbstractButton>("bOrdenar");
  orden->setEnabled(false);
  r.A(orden);
  EXPECT_EQ(Img(s, "bOrdenar"), 3);
}

// The graph button shows a pressed drawing on the simple-regression screen,
// and none on the gauging screen that shares its hot-tracking.
TEST(Resaltado, GraficarPresionadoEnLaRegresionSimple) {
  for (const auto& [pantalla, conDibujo] : {std::pair{"frmEjRegSimple", true}, std::pair{"frmAforoCorren", false}}) {
    SCOPED_TRACE(pantalla);
    PantallaAbierta<Pantalla> s(pantalla);
    auto* g = s.C<QAbstractButton>("bGraficar");
    ASSERT_NE(g, nullptr);
    const qint64 normal = g->icon().cacheKey();
    g->setDown(true);
    emit g->pressed();
    EXPECT_EQ(g->icon().cacheKey() != normal, conDibujo);
    g->setDown(false);
    emit g->released();
    EXPECT_EQ(Img(s, "bGraficar"), 3);
  }
}

// Every screen of the catalogue: each configured button exists, sits in the
// surfaces that restore it, and shows a picture of its own kind.
TEST(Resaltado, CadaPantallaTieneSusBotonesEnSusSuperficies) {
  for (const auto& e : CatalogoPantallas()) {
    const auto* c = ConfiguracionResaltado(std::string(e.nombre));
    ASSERT_NE(c, nullptr) << std::string(e.nombre);
    PantallaAbierta<Pantalla> s(QString::fromLatin1(e.nombre));
    for (const auto& entrada : c->entradas) {
      auto* b = s.w->findChild<QAbstractButton*>(QString::fromStdString(entrada.boton));
      EXPECT_NE(b, nullptr) << std::string(e.nombre) << " " << entrada.boton;
      if (!b) continue;
      EXPECT_FALSE(b->icon().isNull()) << std::string(e.nombre) << " " << entrada.boton;
      const int inicio = ImagenMostrada(b);
      EXPECT_TRUE(inicio == entrada.k || inicio == entrada.k + 1) << std::string(e.nombre) << " " << entrada.boton;
    }
    for (const auto& conjunto : c->restaurar) {
      if (conjunto.superficie.empty()) continue;
      QWidget* sup = s.w->findChild<QWidget*>(QString::fromStdString(conjunto.superficie));
      EXPECT_NE(sup, nullptr) << std::string(e.nombre) << " " << conjunto.superficie;
      if (!sup) continue;
      for (const auto& nombre : conjunto.botones) {
        if (nombre == "bCalculadora") continue;  // beside Frame7, on the window
        auto* b = s.w->findChild<QAbstractButton*>(QString::fromStdString(nombre));
        EXPECT_TRUE(b && sup->isAncestorOf(b)) << std::string(e.nombre) << " " << conjunto.superficie << " " << nombre;
      }
    }
  }
}
