// The report window and the report writer, driven as a user would: a screen's
// "&Reporte", the report window's menus, files, printing and settings.
// The first test must stay first: it checks the first document of the run.
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "Ayudantes.h"
#include "plataforma/Twips.h"
#include "shell/Compartido.h"
#include "shell/Pantalla.h"
#include "shell/ReportePantalla.h"
#include "shell/frmDocumento.h"
#include "shell/frmPadre.h"

using namespace pluvi;
using pruebas::Buscar;

namespace {

const QString kTitulo = QString::fromUtf8("Ajuste de una serie de datos a la distribución Normal");

// A screen whose report writes a small table.
class PantallaPrueba : public Pantalla {
 public:
  PantallaPrueba() : Pantalla(QStringLiteral("frmPrueba")) { setWindowTitle(kTitulo); }
  void Reporte() override {
    ReportePantalla r(windowTitle(), 3);
    r.Linea(QStringLiteral("Datos:"));
    r.Regla(45);
    r.Fila({QString::fromUtf8("N°"), QStringLiteral("X")});
    r.Regla(45);
    for (int i = 1; i <= NumDatos; ++i) r.Fila({QString::number(i), ReportePantalla::Centrar(QStringLiteral("1.5"), 12)});
    r.Regla(45);
  }
};

void Cerrar(QWidget* w) {
  if (!w) return;
  w->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList Bloques(const QTextDocument* d) {
  QStringList l;
  for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) l << b.text();
  return l;
}

}  // namespace

TEST(Reporte, FirstReportGoesToDocumento1WithHeadingAndIndents) {
  ASSERT_EQ(frmPadre::ContadorDocumentos(), 0) << "this test must run first";
  PantallaPrueba p;
  p.show();
  QTest::mouseClick(p.bReporte(), Qt::LeftButton);
  frmPadre* padre = frmPadre::Abierta();
  ASSERT_NE(padre, nullptr);
  // A maximised document shows its caption in the frame's, as MDI windows do.
  EXPECT_EQ(padre->windowTitle(), "Guardar datos - [Documento 1]");
  frmDocumento* doc = padre->DocumentoActivo();
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->windowTitle(), "Documento 1");
  EXPECT_EQ(NumDatos, 3);
  const QTextDocument* d = doc->rtfText()->document();
  const QStringList b = Bloques(d);
  const QStringList esperado = {"Resultados", "", kTitulo, "", "", "Datos:", QString(45, '-'),
                                QString::fromUtf8("N°\tX"), QString(45, '-'), "1\t    1.5    ",
                                "2\t    1.5    ", "3\t    1.5    ", QString(45, '-'), ""};
  EXPECT_EQ(b, esperado);
  int i = 0;
  for (QTextBlock bl = d->begin(); bl.isValid(); bl = bl.next(), ++i) {
    const QTextBlockFormat f = bl.blockFormat();
    EXPECT_EQ(std::lround(DocumentoATwips(f.leftMargin())), 200) << i;
    EXPECT_EQ(std::lround(DocumentoATwips(f.rightMargin())), 200) << i;
    EXPECT_EQ(f.alignment() & Qt::AlignHorizontal_Mask, i < 4 ? Qt::AlignHCenter : Qt::AlignLeft) << i;
  }
  // The caret stands after the report.
  EXPECT_EQ(doc->rtfText()->textCursor().position(), d->characterCount() - 1);
  Cerrar(padre);
}

TEST(Reporte, ReopeningTheWindowGivesTheNextDocumentNumber) {
  PantallaPrueba p;
  p.show();
  QTest::mouseClick(p.bReporte(), Qt::LeftButton);
  frmPadre* padre = frmPadre::Abierta();
  ASSERT_NE(padre, nullptr);
  const int n = frmPadre::ContadorDocumentos();
  EXPECT_EQ(padre->DocumentoActivo()->windowTitle(), QStringLiteral("Documento %1").arg(n));
  Cerrar(padre);
  QTest::mouseClick(p.bReporte(), Qt::LeftButton);
  padre = frmPadre::Abierta();
  ASSERT_NE(padre, nullptr);
  EXPECT_EQ(padre->DocumentoActivo()->windowTitle(), QStringLiteral("Documento %1").arg(n + 1));
  Cerrar(padre);
}
