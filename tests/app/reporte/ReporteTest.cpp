// The report window and the report writer, driven as a user would: a screen's
// "&Reporte", the report window's menus, files, printing and settings.
// The first test must stay first: it checks the first document of the run.
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QBuffer>
#include <QImageReader>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QUrl>
#include <QMdiArea>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <sys/types.h>

#include "Ayudantes.h"
#include "../../ayudantes/RtfHostiles.h"
#include "app/plataforma/Impresion.h"
#include "app/plataforma/Twips.h"
#include "core/shell/Compartido.h"
#include "app/pantalla/Pantalla.h"
#include "app/pantalla/ReportePantalla.h"
#include "app/plataforma/RtfQt.h"
#include "app/shell/frmDocumento.h"
#include "app/shell/frmPadre.h"
#include "app/statistics/frmCurvaDuracion.h"

using namespace pluvi;
using pruebas::Buscar;

namespace {

// The placement settings of these tests go to a folder of their own.
class EntornoReporte : public ::testing::Environment {
 public:
  void SetUp() override {
    ajustes_ = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ajustes_->path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ajustes_->path());
  }
  void TearDown() override { ajustes_.reset(); }

 private:
  std::unique_ptr<QTemporaryDir> ajustes_;
};
[[maybe_unused]] ::testing::Environment* const kEntorno = ::testing::AddGlobalTestEnvironment(new EntornoReporte);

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

namespace {

QAction* Accion(QWidget* w, const char* nombre) {
  QAction* a = w->findChild<QAction*>(nombre);
  EXPECT_NE(a, nullptr) << nombre;
  return a;
}

// The report window open with no document of the earlier tests.
frmPadre* PadreLimpio() {
  if (frmPadre* p = frmPadre::Abierta()) Cerrar(p);
  frmPadre* p = frmPadre::Mostrar();
  return p;
}

QTextEdit* Texto(frmPadre* p) {
  frmDocumento* d = p->DocumentoActivo();
  return d ? d->rtfText() : nullptr;
}

// Every print goes to the PDF file `salida` names at the time.
void ImprimirEnPdf(const QString& salida) {
  FijarProveedorImpresora([&salida] {
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(salida);
    return p;
  });
}

int Paginas(const QString& pdf) {
  QFile f(pdf);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QByteArray b = f.readAll();
  return static_cast<int>(QString::fromLatin1(b).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

}  // namespace

TEST(Reporte, ReportAfterEveryDocumentWasClosedOpensTheNextDocument) {
  pruebas::RegistroMensajes mensajes;
  frmPadre* padre = PadreLimpio();
  const int n = frmPadre::ContadorDocumentos();
  padre->Area()->closeAllSubWindows();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(padre->DocumentoActivo(), nullptr);
  PantallaPrueba p;
  p.show();
  QTest::mouseClick(p.bReporte(), Qt::LeftButton);
  ASSERT_NE(padre->DocumentoActivo(), nullptr);
  EXPECT_EQ(padre->DocumentoActivo()->windowTitle(), QStringLiteral("Documento %1").arg(n + 1));
  EXPECT_EQ(padre->Area()->subWindowList().size(), 1);
  EXPECT_TRUE(Texto(padre)->toPlainText().startsWith("Resultados\n\n" + kTitulo));
  EXPECT_TRUE(mensajes.mensajes.empty());
  Cerrar(padre);
}

TEST(Reporte, ReportGoesToTheCurrentDocumentWhileTheScreenHasTheFocus) {
  frmPadre* padre = PadreLimpio();
  padre->nuevodoc();
  padre->nuevodoc();
  frmDocumento* ultimo = padre->DocumentoActivo();
  const int n = frmPadre::ContadorDocumentos();
  PantallaPrueba p;
  p.show();
  p.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &p);
  // With no active child (as the MDI area reports while it is not the active
  // window) the current one still takes the report.
  padre->Area()->setActiveSubWindow(nullptr);
  EXPECT_EQ(padre->Area()->activeSubWindow(), nullptr);
  p.Reporte();  // the report procedure alone, with the screen active
  EXPECT_EQ(frmPadre::ContadorDocumentos(), n);
  EXPECT_EQ(padre->DocumentoActivo(), ultimo);
  EXPECT_TRUE(ultimo->rtfText()->toPlainText().startsWith("Resultados"));
  Cerrar(padre);
}

TEST(Reporte, TwoReportsFollowEachOtherAndAReportReplacesTheSelection) {
  frmPadre* padre = PadreLimpio();
  PantallaPrueba p;
  p.show();
  QTest::mouseClick(p.bReporte(), Qt::LeftButton);
  const QString uno = Texto(padre)->toPlainText();
  QTest::mouseClick(p.bReporte(), Qt::LeftButton);
  EXPECT_EQ(Texto(padre)->toPlainText(), uno + uno);

  // With "Datos:" of the first report selected, the third report takes its place.
  QTextEdit* t = Texto(padre);
  QTextCursor c = t->document()->find(QStringLiteral("Datos:"));
  ASSERT_FALSE(c.isNull());
  t->setTextCursor(c);
  QTest::mouseClick(p.bReporte(), Qt::LeftButton);
  const QString texto = t->toPlainText();
  EXPECT_EQ(texto.count(QStringLiteral("Resultados")), 3);
  EXPECT_EQ(texto.count(QStringLiteral("Datos:")), 2);  // two written, one replaced, one written
  EXPECT_TRUE(texto.startsWith("Resultados\n\n" + kTitulo + "\n\n\nResultados\n\n" + kTitulo));
  Cerrar(padre);
}

TEST(Reporte, FailuresShowTheScreenCaptionOnce) {
  pruebas::RegistroMensajes mensajes;
  frmPadre* padre = PadreLimpio();
  const QString antes = Texto(padre)->toPlainText();
  {
    ReportePantalla r(kTitulo, 40000);  // more rows than the shared count holds
    r.Linea(QStringLiteral("nada"));
    EXPECT_TRUE(r.Fallo());
  }
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto, QStringLiteral("No se puede editar el reporte: ") + kTitulo);
  EXPECT_EQ(mensajes.mensajes[0].titulo, QStringLiteral("Mensaje de error"));
  EXPECT_EQ(Texto(padre)->toPlainText(), antes);

  // The document closed under a report: what was written stays, one message.
  mensajes.mensajes.clear();
  {
    ReportePantalla r(kTitulo, 0);
    r.Linea(QStringLiteral("antes"));
    padre->DocumentoActivo()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    r.Linea(QStringLiteral("despues"));
    r.Regla(10);
    EXPECT_TRUE(r.Fallo());
  }
  EXPECT_EQ(mensajes.Textos(), QStringList{QStringLiteral("No se puede editar el reporte: ") + kTitulo});
  Cerrar(padre);
}

TEST(Reporte, CentredCellsUseTheCentringRule) {
  const std::pair<const char*, int> tabla[] = {{"1.5", 4}, {"123.456", 2}, {"0.33333333", 1}, {"-1234.12345678", 0}};
  for (auto [texto, k] : tabla)
    EXPECT_EQ(ReportePantalla::Centrar(texto, 12), QString(k, ' ') + texto + QString(k, ' ')) << texto;
  EXPECT_EQ(ReportePantalla::Centrar(QString::fromUtf8("ºC"), 12), QString(5, ' ') + QString::fromUtf8("ºC") + QString(5, ' '));
}

TEST(Reporte, MenusAndNewDocuments) {
  frmPadre* padre = PadreLimpio();
  const QStringList nombres = {"mnuFileNew", "mnuFileOpen", "mnuFileSave", "mnuFileSaveAs", "mnuFilePrint",
                               "mnuFileExit", "mnuEditCut", "mnuEditCopy", "mnuEditPaste"};
  const QStringList textos = {"&Nuevo", "A&brir...", "&Guardar", "Guardar &como ...", "I&mprimir...",
                              "&Salir", "Cor&tar", "&Copiar", "&Pegar"};
  for (int k = 0; k < nombres.size(); ++k) {
    QAction* a = Accion(padre, nombres[k].toLatin1().constData());
    if (a) EXPECT_EQ(a->text(), textos[k]);
  }
  EXPECT_EQ(Accion(padre, "mnuFile")->text(), "&Archivo");
  EXPECT_EQ(Accion(padre, "mnuEdit")->text(), QString::fromUtf8("&Edición"));
  EXPECT_EQ(Accion(padre, "mnuFileNew")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
  EXPECT_EQ(Accion(padre, "mnuEditPaste")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
  EXPECT_TRUE(Accion(padre, "mnuFileBar4")->isSeparator());

  const int n = frmPadre::ContadorDocumentos();
  for (int k = 1; k <= 3; ++k) {
    Accion(padre, "mnuFileNew")->trigger();
    frmDocumento* d = padre->DocumentoActivo();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Documento %1").arg(n + k));
    EXPECT_TRUE(d->isMaximized());
    EXPECT_TRUE(d->rtfText()->toPlainText().isEmpty());
  }
  EXPECT_EQ(padre->Area()->subWindowList().size(), 4);
  Accion(padre, "mnuFileExit")->trigger();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frmPadre::Abierta(), nullptr);
}

TEST(Reporte, SaveAndOpenKeepTextAccentsTabsIndentsAndAlignment) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("informe.RTF"));
  frmPadre* padre = PadreLimpio();
  {
    ReportePantalla r(kTitulo, 2);
    r.Linea(QString::fromUtf8("Año\tCaudal (m³/s)\tTemperatura (ºC)"));
    r.Fila({QStringLiteral("1998"), ReportePantalla::Centrar(QStringLiteral("12.5"), 12), QString::fromUtf8("ñandú")});
    r.Regla(25);
  }
  frmDocumento* doc = padre->DocumentoActivo();
  const QString titulo = doc->windowTitle();
  const QString texto = doc->rtfText()->toPlainText();
  {
    pruebas::RespuestasDialogo respuestas({ruta});
    Accion(padre, "mnuFileSave")->trigger();
    ASSERT_EQ(respuestas.peticiones.size(), 1u);
    EXPECT_EQ(respuestas.peticiones[0].titulo, "Guardar");
    EXPECT_EQ(respuestas.peticiones[0].tipo, TipoDialogo::Guardar);
  }
  EXPECT_EQ(doc->windowTitle(), titulo);  // "Guardar" leaves the caption
  ASSERT_TRUE(QFileInfo::exists(ruta));
  {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    EXPECT_TRUE(b.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    EXPECT_TRUE(b.contains("\\li200\\ri200"));
    EXPECT_TRUE(b.contains("A\\'f1o\\tab Caudal (m\\'b3/s)"));
  }

  // Into a new document: the same text, indents and alignment.
  Accion(padre, "mnuFileNew")->trigger();
  frmDocumento* otro = padre->DocumentoActivo();
  {
    pruebas::RespuestasDialogo respuestas({ruta});
    Accion(padre, "mnuFileOpen")->trigger();
    ASSERT_EQ(respuestas.peticiones.size(), 1u);
    EXPECT_EQ(respuestas.peticiones[0].titulo, "Abrir");
  }
  EXPECT_EQ(padre->DocumentoActivo(), otro);
  EXPECT_EQ(otro->windowTitle(), QFileInfo(ruta).absoluteFilePath());
  EXPECT_EQ(otro->rtfText()->toPlainText(), texto);
  const QTextDocument* a = doc->rtfText()->document();
  const QTextDocument* b = otro->rtfText()->document();
  ASSERT_EQ(a->blockCount(), b->blockCount());
  for (QTextBlock x = a->begin(), y = b->begin(); x.isValid(); x = x.next(), y = y.next()) {
    EXPECT_EQ(std::lround(DocumentoATwips(y.blockFormat().leftMargin())), 200);
    EXPECT_EQ(std::lround(DocumentoATwips(y.blockFormat().rightMargin())), 200);
    EXPECT_EQ(x.blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              y.blockFormat().alignment() & Qt::AlignHorizontal_Mask);
  }

  // "Guardar como" names the document; "Guardar" then writes there without asking.
  const QString ruta2 = dir.filePath(QStringLiteral("copia"));
  {
    pruebas::RespuestasDialogo respuestas({ruta2});
    Accion(padre, "mnuFileSaveAs")->trigger();
    ASSERT_EQ(respuestas.peticiones.size(), 1u);
    EXPECT_EQ(respuestas.peticiones[0].titulo, "Guardar como");
  }
  // A name typed without an extension gets ".RTF", so the open dialog finds it.
  EXPECT_EQ(otro->windowTitle(), ruta2 + ".RTF");
  EXPECT_FALSE(QFileInfo::exists(ruta2));
  otro->rtfText()->append(QStringLiteral("final"));
  {
    pruebas::RespuestasDialogo respuestas({});
    Accion(padre, "mnuFileSave")->trigger();
    EXPECT_TRUE(respuestas.peticiones.empty());
  }
  QFile f(ruta2 + ".RTF");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().contains("final"));
  // A name with an extension of its own keeps it.
  const QString ruta3 = dir.filePath(QStringLiteral("copia.txt"));
  {
    pruebas::RespuestasDialogo respuestas({ruta3});
    Accion(padre, "mnuFileSaveAs")->trigger();
    ASSERT_EQ(respuestas.peticiones.size(), 1u);
    EXPECT_EQ(respuestas.peticiones[0].extension, ".RTF");
  }
  EXPECT_EQ(otro->windowTitle(), ruta3);
  EXPECT_TRUE(QFileInfo::exists(ruta3));
  Cerrar(padre);
}

TEST(Reporte, FailedOpenOrSaveShowsTheFileNameAndChangesNothing) {
  pruebas::RegistroMensajes mensajes;
  QTemporaryDir dir;
  const QString texto = dir.filePath(QStringLiteral("notas.txt"));
  {
    QFile f(texto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("esto no es rtf");
  }
  frmPadre* padre = PadreLimpio();
  frmDocumento* doc = padre->DocumentoActivo();
  doc->rtfText()->setPlainText(QStringLiteral("contenido"));
  const QString titulo = doc->windowTitle();
  const QString faltante = dir.filePath(QStringLiteral("no/existe.rtf"));
  {
    pruebas::RespuestasDialogo respuestas({texto, faltante});
    Accion(padre, "mnuFileOpen")->trigger();
    Accion(padre, "mnuFileOpen")->trigger();
  }
  EXPECT_EQ(mensajes.Textos(), QStringList({"Error desconocido al abrir el archivo " + texto,
                                            "Error desconocido al abrir el archivo " + faltante}));
  EXPECT_EQ(doc->rtfText()->toPlainText(), QStringLiteral("contenido"));
  EXPECT_EQ(doc->windowTitle(), titulo);

  mensajes.mensajes.clear();
  {
    pruebas::RespuestasDialogo respuestas({faltante, faltante});
    Accion(padre, "mnuFileSaveAs")->trigger();
    Accion(padre, "mnuFileSave")->trigger();
  }
  EXPECT_EQ(mensajes.Textos(), QStringList({"Error desconocido al salvar el archivo " + faltante,
                                            "Error desconocido al salvar el archivo " + faltante}));
  EXPECT_EQ(doc->windowTitle(), titulo);  // the caption changes only after a written file
  EXPECT_FALSE(QFileInfo::exists(faltante));
  for (const auto& m : mensajes.mensajes) {
    EXPECT_EQ(m.titulo, QStringLiteral("Mensaje de error"));
    EXPECT_EQ(m.icono, QMessageBox::NoIcon);  // the failure boxes carry no icon
  }
  Cerrar(padre);
}

TEST(Reporte, OpensAFileOfAnotherWordProcessor) {
  pruebas::RegistroMensajes mensajes;
  frmPadre* padre = PadreLimpio();
  padre->Area()->closeAllSubWindows();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const QString ruta = QStringLiteral(PLUVINORA_TEST_DATA "/reporte/otro_procesador.rtf");
  {
    pruebas::RespuestasDialogo respuestas({ruta});
    Accion(padre, "mnuFileOpen")->trigger();  // no document open: one is made first
  }
  frmDocumento* doc = padre->DocumentoActivo();
  ASSERT_NE(doc, nullptr);
  const QTextDocument* d = doc->rtfText()->document();
  const QStringList b = Bloques(d);
  ASSERT_GE(b.size(), 6);
  EXPECT_EQ(b[0], "Informe de caudales");
  EXPECT_EQ(b[1], QString::fromUtf8("Estación: Río Ñuble, año 2024") + QChar(QChar::LineSeparator) +
                      QString::fromUtf8("segunda línea"));
  EXPECT_EQ(b[2], QString::fromUtf8("Q\t12.5\tm³/s"));
  EXPECT_EQ(b[5], QString::fromUtf8("Euro: €, \U0001F600 emoji, llave { y barra \\"));
  // Its picture is only in WMF: named once, on opening.
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_TRUE(mensajes.mensajes[0].texto.contains(QString::fromUtf8("imágenes en formatos que no puede mostrar")));
  EXPECT_EQ(d->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(d->findBlockByNumber(2).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  QTextCursor c(d->begin());
  c.movePosition(QTextCursor::NextCharacter);
  EXPECT_TRUE(c.charFormat().font().bold());

  // Cancelling with no document open leaves one new empty document.
  padre->Area()->closeAllSubWindows();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const int n = frmPadre::ContadorDocumentos();
  {
    pruebas::RespuestasDialogo respuestas({QString()});
    Accion(padre, "mnuFileOpen")->trigger();
  }
  ASSERT_NE(padre->DocumentoActivo(), nullptr);
  EXPECT_EQ(padre->DocumentoActivo()->windowTitle(), QStringLiteral("Documento %1").arg(n + 1));
  EXPECT_TRUE(Texto(padre)->toPlainText().isEmpty());
  Cerrar(padre);
}

TEST(Reporte, CommandsWithNoDocumentDoNothing) {
  pruebas::RegistroMensajes mensajes;
  frmPadre* padre = PadreLimpio();
  padre->Area()->closeAllSubWindows();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  bool impreso = false;
  FijarManejadorImpresion([&](QPrinter&, const PeticionImpresion&, bool&) { return impreso = true; });
  QApplication::clipboard()->setText(QStringLiteral("portapapeles"));
  {
    QTemporaryDir dir;
    pruebas::RespuestasDialogo respuestas({dir.filePath(QStringLiteral("x.rtf"))});
    for (const char* a : {"mnuFileSave", "mnuFileSaveAs", "mnuFilePrint", "mnuEditCut", "mnuEditCopy", "mnuEditPaste"})
      Accion(padre, a)->trigger();
    EXPECT_TRUE(respuestas.peticiones.empty());
  }
  FijarManejadorImpresion({});
  EXPECT_FALSE(impreso);
  EXPECT_EQ(padre->DocumentoActivo(), nullptr);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("portapapeles"));
  EXPECT_TRUE(mensajes.mensajes.empty());
  Cerrar(padre);
}

TEST(Reporte, CutAndCopyGivePlainAndRichTextPasteKeepsTheFormat) {
  frmPadre* padre = PadreLimpio();
  { ReportePantalla r(kTitulo, 0); }
  QTextEdit* t = Texto(padre);
  // Select the heading "Resultados" and the empty line after it.
  QTextCursor c(t->document());
  c.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, 2);
  t->setTextCursor(c);
  Accion(padre, "mnuEditCopy")->trigger();
  const QMimeData* m = QApplication::clipboard()->mimeData();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->text(), QStringLiteral("Resultados\n\n"));
  EXPECT_TRUE(m->data(QStringLiteral("text/rtf")).startsWith("{\\rtf1"));

  // Pasted in a new document the heading comes back centred.
  Accion(padre, "mnuFileNew")->trigger();
  QTextEdit* t2 = Texto(padre);
  Accion(padre, "mnuEditPaste")->trigger();
  EXPECT_EQ(t2->toPlainText(), QStringLiteral("Resultados\n\n"));
  EXPECT_EQ(t2->document()->begin().next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

  // Cut removes the selection and leaves it on the clipboard.
  QTextCursor todo(t2->document());
  todo.select(QTextCursor::Document);
  t2->setTextCursor(todo);
  Accion(padre, "mnuEditCut")->trigger();
  EXPECT_TRUE(t2->toPlainText().isEmpty());
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Resultados\n\n"));

  // Plain text from elsewhere goes in as plain text, markup-looking text included only when it is RTF.
  QApplication::clipboard()->setText(QStringLiteral("<b>uno</b>\tdos"));
  Accion(padre, "mnuEditPaste")->trigger();
  EXPECT_EQ(t2->toPlainText(), QStringLiteral("<b>uno</b>\tdos"));
  QApplication::clipboard()->setText(QStringLiteral("{\\rtf1 {\\b fuerte}}"));
  Accion(padre, "mnuEditPaste")->trigger();
  EXPECT_EQ(t2->toPlainText(), QStringLiteral("<b>uno</b>\tdosfuerte"));
  Cerrar(padre);
}

TEST(Reporte, PlacementIsStoredOnCloseAndRestored) {
  {
    QSettings s;
    s.remove(QStringLiteral("Settings"));
  }
  frmPadre* padre = PadreLimpio();
  EXPECT_EQ(padre->pos(), QPoint(TwipsAPixeles(1000, padre), TwipsAPixeles(1000, padre)));
  EXPECT_EQ(padre->size(), QSize(TwipsAPixeles(6500, padre), TwipsAPixeles(6500, padre)));
  padre->move(TwipsAPixeles(1500, padre), TwipsAPixeles(2250, padre));
  padre->resize(TwipsAPixeles(9000, padre), TwipsAPixeles(7200, padre));
  Cerrar(padre);
  {
    QSettings s;
    s.beginGroup(QStringLiteral("Settings"));
    EXPECT_EQ(s.value("MainLeft").toString(), "1500");
    EXPECT_EQ(s.value("MainTop").toString(), "2250");
    EXPECT_EQ(s.value("MainWidth").toString(), "9000");
    EXPECT_EQ(s.value("MainHeight").toString(), "7200");
  }
  padre = frmPadre::Mostrar();
  EXPECT_EQ(padre->pos(), QPoint(TwipsAPixeles(1500, padre), TwipsAPixeles(2250, padre)));
  EXPECT_EQ(padre->size(), QSize(TwipsAPixeles(9000, padre), TwipsAPixeles(7200, padre)));

  // Closed while minimised: nothing stored.
  padre->move(TwipsAPixeles(3000, padre), TwipsAPixeles(3000, padre));
  padre->showMinimized();
  Cerrar(padre);
  {
    QSettings s;
    s.beginGroup(QStringLiteral("Settings"));
    EXPECT_EQ(s.value("MainLeft").toString(), "1500");
    // A value that is not a number gives its default.
    s.setValue("MainWidth", "ancho");
  }
  padre = frmPadre::Mostrar();
  EXPECT_FALSE(padre->isMinimized());
  EXPECT_EQ(padre->width(), TwipsAPixeles(6500, padre));
  EXPECT_EQ(padre->x(), TwipsAPixeles(1500, padre));
  Cerrar(padre);
  // Opened and closed without moving: the values read are stored again as
  // they were, whatever the pixel rounding.
  {
    QSettings s;
    s.beginGroup(QStringLiteral("Settings"));
    s.setValue("MainLeft", "1001");
    s.setValue("MainHeight", "6499.5");
  }
  Cerrar(frmPadre::Mostrar());
  {
    QSettings s;
    s.beginGroup(QStringLiteral("Settings"));
    EXPECT_EQ(s.value("MainLeft").toString(), "1001");
    EXPECT_EQ(s.value("MainHeight").toString(), "6500");
    EXPECT_EQ(s.value("MainWidth").toString(), "6500");
  }
}

namespace {
// A report of 3000 rows, as the largest series write it.
void ReporteLargo() {
  ReportePantalla r(kTitulo, 3000);
  r.Regla(45);
  for (int k = 1; k <= NumDatos; ++k)
    r.Fila({QString::number(k), ReportePantalla::Centrar(QStringLiteral("123.456"), 12),
            ReportePantalla::Centrar(QStringLiteral("0.33333333"), 12)});
  r.Regla(45);
}
}  // namespace

TEST(Reporte, ALongReportIsWrittenWithoutAVisiblePause) {
  // Checked without a clock (the time is printed by the benchmark below):
  // the 3000 rows go into the document as one edit, which one undo takes
  // away whole.
  frmPadre* padre = PadreLimpio();
  QTextDocument* doc = Texto(padre)->document();
  const QString antes = doc->toPlainText();
  ReporteLargo();
  QApplication::processEvents();
  EXPECT_EQ(doc->blockCount(), 5 + 1 + 3000 + 1 + 1);
  doc->undo();
  EXPECT_EQ(doc->toPlainText(), antes);
  Cerrar(padre);
}

// Not a timed test: run with --gtest_also_run_disabled_tests to print how long
// a report of 3000 rows takes to write and show.
TEST(Reporte, DISABLED_TiempoReporteLargo) {
  frmPadre* padre = PadreLimpio();
  QElapsedTimer reloj;
  reloj.start();
  ReporteLargo();
  QApplication::processEvents();
  std::printf("reporte de 3000 filas: %lld ms\n", static_cast<long long>(reloj.elapsed()));
  EXPECT_EQ(Texto(padre)->document()->blockCount(), 5 + 1 + 3000 + 1 + 1);
  Cerrar(padre);
}

TEST(Reporte, PrintsTheSelectionOrTheWholeDocumentToPdf) {
  QTemporaryDir dir;
  QString salida;
  ImprimirEnPdf(salida);
  std::vector<PeticionImpresion> peticiones;
  bool aceptar = true;
  FijarManejadorImpresion([&](QPrinter&, const PeticionImpresion& p, bool&) {
    peticiones.push_back(p);
    return aceptar;
  });

  frmPadre* padre = PadreLimpio();
  {
    ReportePantalla r(kTitulo, 0);
    for (int k = 1; k <= 300; ++k) r.Fila({QStringLiteral("fila"), QString::number(k)});
  }
  QTextEdit* t = Texto(padre);
  QTextCursor c = t->document()->find(QStringLiteral("fila\t7"));
  ASSERT_FALSE(c.isNull());
  t->setTextCursor(c);

  salida = dir.filePath(QStringLiteral("seleccion.pdf"));
  Accion(padre, "mnuFilePrint")->trigger();
  ASSERT_EQ(peticiones.size(), 1u);
  EXPECT_EQ(peticiones[0].titulo, "Imprimir");
  EXPECT_TRUE(peticiones[0].haySeleccion);
  EXPECT_EQ(Paginas(salida), 1);

  t->moveCursor(QTextCursor::End);
  salida = dir.filePath(QStringLiteral("todo.pdf"));
  Accion(padre, "mnuFilePrint")->trigger();
  ASSERT_EQ(peticiones.size(), 2u);
  EXPECT_FALSE(peticiones[1].haySeleccion);
  EXPECT_GT(Paginas(salida), 3);

  aceptar = false;  // cancelled: nothing printed
  salida = dir.filePath(QStringLiteral("cancelado.pdf"));
  Accion(padre, "mnuFilePrint")->trigger();
  EXPECT_FALSE(QFileInfo::exists(salida));

  FijarManejadorImpresion({});
  FijarProveedorImpresora({});
  Cerrar(padre);
}

TEST(Reporte, APastedParagraphComesBackWithItsOwnAlignmentAndIndents) {
  frmPadre* padre = PadreLimpio();
  {
    ReportePantalla r(kTitulo, 0);
    r.Linea(QStringLiteral("Datos:"));
  }
  // Copy the centred heading "Resultados" with its line break.
  QTextEdit* t = Texto(padre);
  QTextCursor c(t->document());
  c.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
  t->setTextCursor(c);
  Accion(padre, "mnuEditCopy")->trigger();

  // Pasted inside a plain left-aligned paragraph "xy|z" of another document:
  // the heading's paragraph keeps its centring and indents, and the rest of
  // the paragraph it was pasted into keeps that paragraph's format.
  Accion(padre, "mnuFileNew")->trigger();
  QTextEdit* t2 = Texto(padre);
  t2->setPlainText(QStringLiteral("xyz"));
  QTextCursor en(t2->document());
  en.setPosition(2);
  t2->setTextCursor(en);
  Accion(padre, "mnuEditPaste")->trigger();
  const QTextDocument* d = t2->document();
  ASSERT_EQ(Bloques(d), QStringList({QStringLiteral("xyResultados"), QStringLiteral("z")}));
  const QTextBlockFormat primero = d->begin().blockFormat();
  EXPECT_EQ(primero.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(std::lround(DocumentoATwips(primero.leftMargin())), 200);
  EXPECT_EQ(std::lround(DocumentoATwips(primero.rightMargin())), 200);
  const QTextBlockFormat resto = d->begin().next().blockFormat();
  EXPECT_EQ(resto.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
  EXPECT_EQ(std::lround(DocumentoATwips(resto.leftMargin())), 0);
  // Text without a line break takes the format of the paragraph it goes into.
  QTextCursor palabra = d->find(QStringLiteral("Resultados"));
  t2->setTextCursor(palabra);
  Accion(padre, "mnuEditCopy")->trigger();
  QTextCursor fin(t2->document());
  fin.movePosition(QTextCursor::End);
  t2->setTextCursor(fin);
  Accion(padre, "mnuEditPaste")->trigger();
  EXPECT_EQ(Bloques(d).last(), QStringLiteral("zResultados"));
  EXPECT_EQ(d->lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
  Cerrar(padre);
}

TEST(Reporte, ClosedWhileMaximisedItStoresTheMaximisedFrameAndReopensNormal) {
  frmPadre* padre = PadreLimpio();
  padre->showMaximized();
  QApplication::processEvents();
  ASSERT_TRUE(padre->isMaximized());
  const QRect marco(padre->pos(), padre->size());
  Cerrar(padre);
  {
    QSettings s;
    s.beginGroup(QStringLiteral("Settings"));
    EXPECT_EQ(s.value("MainLeft").toString().toInt(), PixelesATwips(marco.x(), nullptr));
    EXPECT_EQ(s.value("MainTop").toString().toInt(), PixelesATwips(marco.y(), nullptr));
    EXPECT_EQ(s.value("MainWidth").toString().toInt(), PixelesATwips(marco.width(), nullptr));
    EXPECT_EQ(s.value("MainHeight").toString().toInt(), PixelesATwips(marco.height(), nullptr));
  }
  padre = frmPadre::Mostrar();
  EXPECT_FALSE(padre->isMaximized());
  EXPECT_EQ(padre->pos(), marco.topLeft());
  EXPECT_EQ(padre->size(), marco.size());
  Cerrar(padre);
}

TEST(Reporte, ACountTooLargeForTheSharedCountLeavesNoRowsToRead) {
  // The report ends at the failed count: the loops after it run zero times
  // instead of using a count left over from an earlier report.
  pruebas::RegistroMensajes mensajes;
  frmPadre* padre = PadreLimpio();
  NumDatos = 7;
  {
    ReportePantalla r(kTitulo, 32768);
    EXPECT_TRUE(r.Fallo());
    EXPECT_EQ(NumDatos, 0);
  }
  {
    ReportePantalla r(kTitulo, 5);
    EXPECT_EQ(NumDatos, 5);
    EXPECT_FALSE(r.FijarNumDatos(-32769));
    EXPECT_EQ(NumDatos, 0);
  }
  {
    ReportePantalla r(kTitulo, 32767);  // the largest count it holds
    EXPECT_FALSE(r.Fallo());
    EXPECT_EQ(NumDatos, 32767);
  }
  // Any failure ends the report: a row loop bounded by the shared count
  // stops, and a later count is not taken.
  int vueltas = 0;
  {
    ReportePantalla r(kTitulo, 5);
    for (int i = 1; i <= NumDatos; ++i) {
      ++vueltas;
      if (i == 2) {
        padre->DocumentoActivo()->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      }
      r.Fila({QString::number(i)});
    }
    EXPECT_FALSE(r.FijarNumDatos(9));
    EXPECT_EQ(NumDatos, 0);
  }
  EXPECT_EQ(vueltas, 2);
  EXPECT_EQ(mensajes.mensajes.size(), 3u);
  Cerrar(padre);
}

namespace {

// The peak memory of the process since the last reset, in MB.
double PicoMemoriaMb() {
  std::ifstream f("/proc/self/status");
  std::string linea;
  while (std::getline(f, linea))
    if (linea.rfind("VmHWM:", 0) == 0) return std::stod(linea.substr(6)) / 1024.0;
  return -1;
}
void ReiniciarPicoMemoria() { std::ofstream("/proc/self/clear_refs") << "5"; }

std::string RtfProsa(std::size_t bytes);
std::string RtfDe(const QString& texto);

}  // namespace

// Not a timed test: run with --gtest_also_run_disabled_tests to print how
// long "Abrir" takes on the crafted files (made here, never kept): until the
// window shows the file or the refusal, and until the whole file is laid out
// in the background; and the peak memory of each.
TEST(Reporte, DISABLED_TiempoAbrirArchivosHostiles) {
  struct Caso {
    const char* nombre;
    std::string (*hacer)(std::size_t);
    std::size_t bytes;
  };
  const Caso casos[] = {
      {"20 000 fuentes", [](std::size_t) { return pruebas::RtfMuchasFuentes(20000); }, 0},
      {"una palabra de 0.3 M letras", pruebas::RtfPalabraLarga, 600'000},
      {"lineas de reporte, 18 MB", pruebas::RtfLineasReporte, 18'000'000},
      {"formatos alternados, 50 MB", pruebas::RtfFormatosAlternados, 50'000'000},
      {"lineas de reporte, 4 MB", pruebas::RtfLineasReporte, 4 * 1024 * 1024 - 100},
      {"lineas de reporte, al limite", pruebas::RtfLineasReporte, 8 * 1024 * 1024 - 100},
      {"formatos alternados, al limite", pruebas::RtfFormatosAlternados, 8 * 1024 * 1024 - 100},
      {"una palabra, al limite", pruebas::RtfPalabraLarga, 8 * 1024 * 1024 - 100},
      {"fuentes, al limite", [](std::size_t) { return pruebas::RtfMuchasFuentes(300000); }, 0},
      {"lineas en un parrafo, al limite", pruebas::RtfLineasUnParrafo, 8 * 1024 * 1024 - 100},
      {"parrafo alto, 3 800 letras", [](std::size_t) { return pruebas::RtfParrafoAlto(3800); }, 0},
      {"parrafo alto, 30 000 letras", [](std::size_t) { return pruebas::RtfParrafoAlto(30000); }, 0},
      {"pagina alta, 1 MB", pruebas::RtfPaginaAlta, 1'000'000},
      {"parrafos vacios, 600 kB", pruebas::RtfMuchosParrafos, 600'000},
      {"parrafos vacios, al limite", pruebas::RtfMuchosParrafos, 8 * 1024 * 1024 - 100},
      {"saltos de linea, 1 MB", pruebas::RtfMuchasLineas, 1'000'000},
      {"saltos de linea, al limite", pruebas::RtfMuchasLineas, 8 * 1024 * 1024 - 100},
      {"U+2029 x 650 000", [](std::size_t) { return pruebas::RtfSeparadores(650'000, 8233); }, 0},
      {"U+2029 x 200 000", [](std::size_t) { return pruebas::RtfSeparadores(200'000, 8233); }, 0},
      {"U+FDD0 x 650 000", [](std::size_t) { return pruebas::RtfSeparadores(650'000, -560); }, 0},
      {"U+FDD1 x 650 000", [](std::size_t) { return pruebas::RtfSeparadores(650'000, -559); }, 0},
      {"40 pilas de 30 000 acentos", [](std::size_t) { return pruebas::RtfMarcasApiladas(30'000, 40); }, 0},
      {"46 pilas de 30 000 acentos", [](std::size_t) { return pruebas::RtfMarcasApiladas(30'000, 46); }, 0},
      {"U+2031 x 98 000 a 64 pt", [](std::size_t) { return pruebas::RtfLetrasAnchas(98'000); }, 0},
      {"U+2031 x 40 000 a 64 pt", [](std::size_t) { return pruebas::RtfLetrasAnchas(40'000); }, 0},
      {"prosa, 2.8 MB", RtfProsa, 2'800'000},
      {"16 000 U+2066 anidados", [](std::size_t) {
         return RtfDe(QString(16000, QChar(0x2066)) + QChar(0x05D0) + QString(16000, QChar(0x2069)));
       }, 0},
      {"Thai y 32 000 U+0E33", [](std::size_t) { return RtfDe(QChar(0x0E01) + QString(32000, QChar(0x0E33))); }, 0},
      {"32 000 letras con U+00A0", [](std::size_t) {
         QString s;
         for (int k = 0; k < 16000; ++k) s += QStringLiteral("a") + QChar(0x00A0);
         return RtfDe(s);
       }, 0},
  };
  QTemporaryDir dir;
  const char* solo = std::getenv("PLUVINORA_CASO");
  for (const Caso& caso : casos) {
    if (solo && !std::string(caso.nombre).starts_with(solo)) continue;
    const QString ruta = dir.filePath(QStringLiteral("hostil.rtf"));
    std::size_t tam = 0;
    {
      const std::string rtf = caso.hacer(caso.bytes);
      tam = rtf.size();
      ASSERT_TRUE(pruebas::EscribirBytes(ruta, rtf));
    }
    // Each file is opened into a window of the usual width and into one
    // already narrowed to its narrowest line, and the first window is then
    // narrowed too; each is laid out whole.
    for (const bool estrecha : {false, true}) {
      frmPadre* padre = PadreLimpio();
      frmDocumento* documento = padre->DocumentoActivo();
      const auto estrechar = [&] {
        documento->showNormal();
        documento->resize(120, 400);
      };
      if (estrecha) estrechar();
      QApplication::processEvents();
      ReiniciarPicoMemoria();
      pruebas::RegistroMensajes mensajes;
      QElapsedTimer reloj;
      reloj.start();
      {
        pruebas::RespuestasDialogo respuestas({ruta});
        Accion(padre, "mnuFileOpen")->trigger();
      }
      QApplication::processEvents();
      const qint64 abierto = reloj.elapsed();
      const auto componer = [&] {
        const QTextDocument* d = Texto(padre)->document();
        while (mensajes.mensajes.empty() && d->lastBlock().layout()->lineCount() == 0 && reloj.elapsed() < 120000)
          QApplication::processEvents(QEventLoop::AllEvents, 50);
        return reloj.elapsed();
      };
      const qint64 compuesto = componer();
      qint64 estrechado = -1;
      if (!estrecha && mensajes.mensajes.empty()) {
        reloj.restart();
        estrechar();
        estrechado = componer();
      }
      std::printf("%-32s %6.2f MB%s: %s en %5lld ms, compuesto en %6lld ms", caso.nombre, tam / 1e6,
                  estrecha ? " (estrecha)" : "", mensajes.mensajes.empty() ? "abierto  " : "rechazado",
                  static_cast<long long>(abierto), static_cast<long long>(compuesto));
      if (estrechado >= 0) std::printf(", estrechado en %6lld ms", static_cast<long long>(estrechado));
      std::printf(", pico %5.0f MB\n", PicoMemoriaMb());
      std::fflush(stdout);
      Cerrar(padre);
    }
  }
}

TEST(Reporte, AFileOverTheLimitIsRefusedNamingItAndTheOpenDocumentsStayAsTheyWere) {
  pruebas::RegistroMensajes mensajes;
  QTemporaryDir dir;
  frmPadre* padre = PadreLimpio();
  Texto(padre)->setPlainText(QStringLiteral("primero"));
  frmDocumento* primero = padre->DocumentoActivo();
  Accion(padre, "mnuFileNew")->trigger();
  frmDocumento* segundo = padre->DocumentoActivo();
  segundo->rtfText()->setPlainText(QStringLiteral("segundo"));
  segundo->rtfText()->textCursor().insertText(QStringLiteral("escrito "));  // an edit to undo
  const QString tituloSegundo = segundo->windowTitle();
  const int ventanas = static_cast<int>(padre->Area()->subWindowList().size());
  // One byte over 8 MB (2^20 bytes each) of valid rich text.
  const QString ruta = dir.filePath(QStringLiteral("grande.rtf"));
  std::string rtf = pruebas::RtfLineasReporte(8 * 1024 * 1024);
  rtf.resize(8 * 1024 * 1024 + 1, ' ');
  ASSERT_EQ(rtf.size(), 8u * 1024 * 1024 + 1);
  ASSERT_TRUE(pruebas::EscribirBytes(ruta, rtf));
  {
    pruebas::RespuestasDialogo respuestas({ruta});
    Accion(padre, "mnuFileOpen")->trigger();
  }
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto, QStringLiteral("El archivo ") + ruta +
                                            QString::fromUtf8(" es demasiado grande para la ventana de reportes (máximo 8 MB)"));
  EXPECT_EQ(mensajes.mensajes[0].titulo, QStringLiteral("Mensaje de error"));
  EXPECT_EQ(padre->Area()->subWindowList().size(), ventanas);
  EXPECT_EQ(padre->DocumentoActivo(), segundo);
  EXPECT_EQ(segundo->rtfText()->toPlainText(), QStringLiteral("escrito segundo"));
  EXPECT_EQ(segundo->windowTitle(), tituloSegundo);
  EXPECT_EQ(primero->rtfText()->toPlainText(), QStringLiteral("primero"));
  EXPECT_TRUE(segundo->rtfText()->document()->isUndoAvailable());  // its history too
  Cerrar(padre);
}

TEST(Reporte, AnOpenedFileIsShownFromItsStartAndLaidOutInSteps) {
  // Checked without a clock (the times are printed by the benchmark below):
  // right after "Abrir" the caret is at the start and the end of a long file
  // is not laid out yet; a word too long to lay out between words makes the
  // document break its lines anywhere, until a file without one is opened.
  pruebas::RegistroMensajes mensajes;
  QTemporaryDir dir;
  const QString largo = dir.filePath(QStringLiteral("largo.rtf"));
  const QString palabra = dir.filePath(QStringLiteral("palabra.rtf"));
  const auto escribir = [](const QString& ruta, const std::string& rtf) {
    return pruebas::EscribirBytes(ruta, rtf);
  };
  ASSERT_TRUE(pruebas::EscribirBytes(largo, pruebas::RtfLineasReporte(800'000)));
  ASSERT_TRUE(pruebas::EscribirBytes(palabra, pruebas::RtfPalabraLarga(30'000)));
  frmPadre* padre = PadreLimpio();
  CajaRtf* caja = padre->DocumentoActivo()->rtfText();
  EXPECT_EQ(caja->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
  {
    pruebas::RespuestasDialogo respuestas({largo, palabra, largo});
    Accion(padre, "mnuFileOpen")->trigger();
    const QTextDocument* d = caja->document();
    EXPECT_GT(d->blockCount(), 9000);
    EXPECT_EQ(caja->textCursor().position(), 0);
    EXPECT_EQ(d->lastBlock().layout()->lineCount(), 0);
    EXPECT_EQ(caja->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    Accion(padre, "mnuFileOpen")->trigger();
    EXPECT_GT(caja->document()->characterCount(), 14'000);
    EXPECT_EQ(caja->wordWrapMode(), QTextOption::WrapAnywhere);
    Accion(padre, "mnuFileOpen")->trigger();
    EXPECT_EQ(caja->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
  }
  EXPECT_TRUE(mensajes.mensajes.empty());
  // Typing a long word into a document switches it too.
  caja->textCursor().insertText(QString(300, QLatin1Char('x')));
  EXPECT_EQ(caja->wordWrapMode(), QTextOption::WrapAnywhere);
  Cerrar(padre);
}

// Not a timed test: run with --gtest_also_run_disabled_tests to print how
// long a document of 80 000 fonts (built in the document directly, since the
// reader keeps far fewer) takes to save.
TEST(Reporte, DISABLED_TiempoGuardarOchentaMilFuentes) {
  DocumentoRtf modelo;
  ParrafoRtf p;
  for (int k = 0; k < 80000; ++k)
    p.tramos.push_back(TramoRtf{"x ", false, false, false, 20, "Fuente " + std::to_string(k)});
  modelo.parrafos.push_back(std::move(p));
  QTextDocument doc;
  QElapsedTimer reloj;
  reloj.start();
  QTextCursor c(&doc);
  c.beginEditBlock();
  InsertarRtf(c, modelo, true);
  c.endEditBlock();
  const qint64 insertado = reloj.restart();
  const QByteArray rtf = RtfDeDocumento(doc);
  std::printf("80 000 fuentes: insertadas en %lld ms, guardadas (%.1f MB) en %lld ms\n",
              static_cast<long long>(insertado), rtf.size() / 1e6, static_cast<long long>(reloj.elapsed()));
  EXPECT_TRUE(rtf.contains("Fuente 79999;"));
}

namespace {
const QString kDemasiado = QStringLiteral(" es demasiado grande para la ventana de reportes (");
const QString kPorAlto = QString::fromUtf8("con el tamaño de sus letras ocuparía más de 6 250 páginas)");
}  // namespace

TEST(Reporte, ATallParagraphIsRefusedBeforeLayoutAndTheDocumentStays) {
  // 3 800 letters of 1500 points: Qt would never finish laying them out.
  pruebas::RegistroMensajes mensajes;
  QTemporaryDir dir;
  const QString alto = dir.filePath(QStringLiteral("alto.rtf"));
  const QString pagina = dir.filePath(QStringLiteral("pagina.rtf"));
  ASSERT_TRUE(pruebas::EscribirBytes(alto, pruebas::RtfParrafoAlto(3800)));
  ASSERT_TRUE(pruebas::EscribirBytes(pagina, pruebas::RtfPaginaAlta(60'000)));
  frmPadre* padre = PadreLimpio();
  Texto(padre)->setPlainText(QStringLiteral("contenido"));
  const QString titulo = padre->DocumentoActivo()->windowTitle();
  {
    pruebas::RespuestasDialogo respuestas({alto, pagina});
    Accion(padre, "mnuFileOpen")->trigger();
    Accion(padre, "mnuFileOpen")->trigger();
  }
  EXPECT_EQ(mensajes.Textos(), QStringList({QStringLiteral("El archivo ") + alto + kDemasiado + kPorAlto,
                                            QStringLiteral("El archivo ") + pagina + kDemasiado + kPorAlto}));
  EXPECT_EQ(Texto(padre)->toPlainText(), QStringLiteral("contenido"));
  EXPECT_EQ(padre->DocumentoActivo()->windowTitle(), titulo);
  // The same letters in the report's size open whole, in one line each of
  // a few paragraphs.
  mensajes.mensajes.clear();
  const QString normal = dir.filePath(QStringLiteral("normal.rtf"));
  ASSERT_TRUE(pruebas::EscribirBytes(normal, "{\\rtf1\\fs18 " + std::string(3800, 'x') + "}"));
  {
    pruebas::RespuestasDialogo respuestas({normal});
    Accion(padre, "mnuFileOpen")->trigger();
  }
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(Texto(padre)->toPlainText(), QString(3800, QLatin1Char('x')));
  Cerrar(padre);
}

TEST(Reporte, APipeADeviceOrAFolderIsRefusedAtOnceAndALinkToAFileOpens) {
  pruebas::RegistroMensajes mensajes;
  QTemporaryDir dir;
  const QString tubo = dir.filePath(QStringLiteral("tubo.rtf"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(tubo).constData(), 0600), 0);
  const QString carpeta = dir.filePath(QStringLiteral("carpeta.rtf"));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("carpeta.rtf")));
  const QString enlaceTubo = dir.filePath(QStringLiteral("enlace_tubo.rtf"));
  ASSERT_TRUE(QFile::link(tubo, enlaceTubo));
  frmPadre* padre = PadreLimpio();
  Texto(padre)->setPlainText(QStringLiteral("contenido"));
  QElapsedTimer reloj;
  reloj.start();
  const QStringList rutas = {tubo, enlaceTubo, QStringLiteral("/dev/null"), QStringLiteral("/dev/zero"), carpeta};
  {
    pruebas::RespuestasDialogo respuestas(rutas);
    for (int k = 0; k < rutas.size(); ++k) Accion(padre, "mnuFileOpen")->trigger();
  }
  EXPECT_LT(reloj.elapsed(), 5000);  // none waited (a pipe with no writer would wait forever)
  QStringList esperado;
  for (const QString& r : rutas)
    esperado << QStringLiteral("No se puede abrir ") + r +
                    QString::fromUtf8(": no es un archivo común (es una carpeta, una tubería, un socket o un dispositivo)");
  EXPECT_EQ(mensajes.Textos(), esperado);
  EXPECT_EQ(Texto(padre)->toPlainText(), QStringLiteral("contenido"));
  // A link to a regular file is followed.
  mensajes.mensajes.clear();
  const QString archivo = dir.filePath(QStringLiteral("archivo.rtf"));
  ASSERT_TRUE(pruebas::EscribirBytes(archivo, std::string("{\\rtf1 enlazado}")));
  const QString enlace = dir.filePath(QStringLiteral("enlace.rtf"));
  ASSERT_TRUE(QFile::link(archivo, enlace));
  {
    pruebas::RespuestasDialogo respuestas({enlace});
    Accion(padre, "mnuFileOpen")->trigger();
  }
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(Texto(padre)->toPlainText(), QStringLiteral("enlazado"));
  Cerrar(padre);
}

TEST(Reporte, TheLargestDocumentThatOpensIsSavedWithoutAQuestionAndOpensAgain) {
  // The largest file of report lines that passes the open check, found by
  // halving (to 4 kB).
  std::size_t abre = 1'000'000, no = 2 * static_cast<std::size_t>(kBytesMaximoRtf);
  std::optional<DocumentoRtf> d;
  ASSERT_EQ(RevisarArchivoRtf(pruebas::RtfLineasReporte(abre), d), ExcesoRtf::Ninguno);
  while (no - abre > 4096) {
    const std::size_t medio = (abre + no) / 2;
    (RevisarArchivoRtf(pruebas::RtfLineasReporte(medio), d) == ExcesoRtf::Ninguno ? abre : no) = medio;
  }
  EXPECT_GT(abre, 4'190'000u);  // the 4.19 MB file of report lines opens, and more
  std::printf("mayor archivo de lineas de reporte que abre: %zu bytes\n", abre);
  pruebas::RegistroMensajes mensajes;
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("mayor.rtf"));
  const QString copia = dir.filePath(QStringLiteral("copia.rtf"));
  ASSERT_TRUE(pruebas::EscribirBytes(ruta, pruebas::RtfLineasReporte(abre)));
  frmPadre* padre = PadreLimpio();
  {
    pruebas::RespuestasDialogo respuestas({ruta, copia});
    Accion(padre, "mnuFileOpen")->trigger();
    Accion(padre, "mnuFileSaveAs")->trigger();
  }
  ASSERT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join('\n').toStdString();
  const QString texto = Texto(padre)->toPlainText();
  EXPECT_GT(texto.size(), 2'000'000);  // some 2.4 million characters
  Accion(padre, "mnuFileNew")->trigger();
  {
    pruebas::RespuestasDialogo respuestas({copia});
    Accion(padre, "mnuFileOpen")->trigger();
  }
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join('\n').toStdString();
  EXPECT_EQ(Texto(padre)->toPlainText(), texto);
  Cerrar(padre);
}

TEST(Reporte, ASaveThatCouldNotBeOpenedAgainAsksFirst) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("excesivo.rtf"));
  frmPadre* padre = PadreLimpio();
  // More paragraphs than a file may bring, typed or written here.
  Texto(padre)->setPlainText(QString(kMaximoParrafosRtf, QLatin1Char('\n')));
  const QString pregunta = QString::fromUtf8(
      "El documento es demasiado grande para volver a abrirlo en la ventana de reportes (máximo 150 000 párrafos). "
      "¿Guardarlo de todos modos?");
  {
    pruebas::RegistroMensajes no(QMessageBox::No);
    pruebas::RespuestasDialogo respuestas({ruta});
    Accion(padre, "mnuFileSaveAs")->trigger();
    EXPECT_EQ(no.Textos(), QStringList{pregunta});
    ASSERT_EQ(no.mensajes.size(), 1u);
    EXPECT_EQ(no.mensajes[0].botones, QMessageBox::Yes | QMessageBox::No);
  }
  EXPECT_FALSE(QFileInfo::exists(ruta));
  EXPECT_TRUE(padre->DocumentoActivo()->windowTitle().startsWith(QStringLiteral("Documento")));
  {
    pruebas::RegistroMensajes si(QMessageBox::Yes);
    pruebas::RespuestasDialogo respuestas({ruta});
    Accion(padre, "mnuFileSaveAs")->trigger();
    EXPECT_EQ(si.Textos(), QStringList{pregunta});
  }
  EXPECT_TRUE(QFileInfo::exists(ruta));
  EXPECT_EQ(padre->DocumentoActivo()->windowTitle(), QFileInfo(ruta).absoluteFilePath());
  Cerrar(padre);
}

TEST(Reporte, TextAndFontNamesInCyrillicAndChineseComeBackAfterASave) {
  pruebas::RegistroMensajes mensajes;
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("alfabetos.rtf"));
  const QString copia = dir.filePath(QStringLiteral("copia.rtf"));
  // Written by another program: font names in \u escapes.
  ASSERT_TRUE(pruebas::EscribirBytes(ruta,
                          std::string("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 \\u1064?\\u1088?\\u1080?\\u1092?\\u1090?;}"
                          "{\\f2 \\u24494?\\u36719?\\u38597?\\u40657?;}}"
                          "{\\f1 \\u1055?\\u1088?\\u1080?\\u1074?\\u1077?\\u1090?}\\par {\\f2 \\u20320?\\u22909?}}")));
  frmPadre* padre = PadreLimpio();
  {
    pruebas::RespuestasDialogo respuestas({ruta, copia});
    Accion(padre, "mnuFileOpen")->trigger();
    Accion(padre, "mnuFileSaveAs")->trigger();
  }
  Accion(padre, "mnuFileNew")->trigger();
  {
    pruebas::RespuestasDialogo respuestas({copia});
    Accion(padre, "mnuFileOpen")->trigger();
  }
  EXPECT_TRUE(mensajes.mensajes.empty());
  const QTextDocument* d = Texto(padre)->document();
  EXPECT_EQ(d->toPlainText(), QString::fromUtf8("Привет\n你好"));
  QTextCursor c(d->begin());
  c.movePosition(QTextCursor::NextCharacter);
  EXPECT_EQ(c.charFormat().fontFamilies().toStringList(), QStringList{QString::fromUtf8("Шрифт")});
  QTextCursor c2(d->lastBlock());
  c2.movePosition(QTextCursor::NextCharacter);
  EXPECT_EQ(c2.charFormat().fontFamilies().toStringList(), QStringList{QString::fromUtf8("微软雅黑")});
  Cerrar(padre);
}

TEST(Reporte, PastedRichTextKeepsTheSameBounds) {
  pruebas::RegistroMensajes mensajes;
  frmPadre* padre = PadreLimpio();
  QTextEdit* t = Texto(padre);
  t->setPlainText(QStringLiteral("contenido"));
  const auto pegar = [&](const QByteArray& rtf) {
    auto* m = new QMimeData;
    m->setData(QStringLiteral("text/rtf"), rtf);
    QApplication::clipboard()->setMimeData(m);
    Accion(padre, "mnuEditPaste")->trigger();
  };
  const std::string alto = pruebas::RtfParrafoAlto(3800);
  pegar(QByteArray(alto.data(), static_cast<qsizetype>(alto.size())));
  QByteArray grande(static_cast<qsizetype>(kBytesMaximoRtf) + 1, ' ');
  grande.replace(0, 7, "{\\rtf1 ");
  pegar(grande);
  EXPECT_EQ(mensajes.Textos(),
            QStringList({QStringLiteral("El texto pegado es demasiado grande para la ventana de reportes (") + kPorAlto,
                         QString::fromUtf8("El texto pegado es demasiado grande para la ventana de reportes (máximo 8 MB)")}));
  EXPECT_EQ(t->toPlainText(), QStringLiteral("contenido"));
  // Plain text too; an overlong line goes on in new paragraphs, whole.
  mensajes.mensajes.clear();
  QApplication::clipboard()->setText(QString(kMaximoParrafosRtf, QLatin1Char('\n')));
  Accion(padre, "mnuEditPaste")->trigger();
  EXPECT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(t->toPlainText(), QStringLiteral("contenido"));
  mensajes.mensajes.clear();
  t->clear();
  const QString linea(3 * kLargoParrafoRtf, QLatin1Char('x'));
  QApplication::clipboard()->setText(linea);
  Accion(padre, "mnuEditPaste")->trigger();
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(t->document()->blockCount(), 2);
  EXPECT_EQ(t->toPlainText().remove(QLatin1Char('\n')), linea);
  Cerrar(padre);
}

namespace {
// Puts text on the clipboard as plain text, or as rich text, and pastes it.
void PegarTexto(frmPadre* padre, const QString& texto) {
  QApplication::clipboard()->setText(texto);
  Accion(padre, "mnuEditPaste")->trigger();
}
void PegarRtf(frmPadre* padre, const std::string& rtf) {
  auto* m = new QMimeData;
  m->setData(QStringLiteral("text/rtf"), QByteArray(rtf.data(), static_cast<qsizetype>(rtf.size())));
  QApplication::clipboard()->setMimeData(m);
  Accion(padre, "mnuEditPaste")->trigger();
}
const QString kPorParrafos = QString::fromUtf8("máximo 150 000 párrafos)");
const QString kPegadoGrande = QStringLiteral("El texto pegado es demasiado grande para la ventana de reportes (");
}  // namespace

TEST(Reporte, CharactersThatBecomeParagraphsAreCountedAsTheParagraphsTheyMake) {
  pruebas::RegistroMensajes mensajes;
  QTemporaryDir dir;
  const QString muchos = dir.filePath(QStringLiteral("separadores.rtf"));
  const QString pocos = dir.filePath(QStringLiteral("pocos.rtf"));
  const QString copia = dir.filePath(QStringLiteral("copia.rtf"));
  // 200 000 U+2029: 200 001 paragraphs once built, past the bound.
  ASSERT_TRUE(pruebas::EscribirBytes(muchos, pruebas::RtfSeparadores(200'000, 8233)));
  ASSERT_TRUE(pruebas::EscribirBytes(pocos, std::string("{\\rtf1\\uc0 uno\\u8233 dos\\u-560 tres\\u-559 cuatro}")));
  frmPadre* padre = PadreLimpio();
  Texto(padre)->setPlainText(QStringLiteral("contenido"));
  {
    pruebas::RespuestasDialogo respuestas({muchos});
    Accion(padre, "mnuFileOpen")->trigger();
  }
  EXPECT_EQ(mensajes.Textos(), QStringList{QStringLiteral("El archivo ") + muchos + kDemasiado + kPorParrafos});
  EXPECT_EQ(Texto(padre)->toPlainText(), QStringLiteral("contenido"));
  // A few: U+2029 is a paragraph break, U+FDD0 and U+FDD1 are U+FFFD; what
  // the check measured is what the document holds, and a save keeps it.
  mensajes.mensajes.clear();
  const QStringList esperado = {QStringLiteral("uno"), QString::fromUtf8("dos\uFFFDtres\uFFFDcuatro")};
  {
    pruebas::RespuestasDialogo respuestas({pocos, copia});
    Accion(padre, "mnuFileOpen")->trigger();
    Accion(padre, "mnuFileSaveAs")->trigger();
  }
  const QTextDocument* d = Texto(padre)->document();
  EXPECT_EQ(Bloques(d), esperado);
  EXPECT_EQ(MedirDocumento(*d).parrafos, d->blockCount());
  EXPECT_EQ(MedirDocumento(*d).caracteres, d->characterCount() - d->blockCount());
  Accion(padre, "mnuFileNew")->trigger();
  {
    pruebas::RespuestasDialogo respuestas({copia});
    Accion(padre, "mnuFileOpen")->trigger();
  }
  EXPECT_EQ(Bloques(Texto(padre)->document()), esperado);
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join('\n').toStdString();
  // Pastes: the same file as rich text, and 200 000 U+2029 as plain text,
  // are refused; 200 000 U+FDD0 come in as U+FFFD, in paragraphs of at most
  // 2 x 16 384 characters.
  Texto(padre)->setPlainText(QStringLiteral("contenido"));
  PegarRtf(padre, pruebas::RtfSeparadores(200'000, 8233));
  PegarTexto(padre, QString(200'000, QChar::ParagraphSeparator));
  EXPECT_EQ(mensajes.Textos(), QStringList({kPegadoGrande + kPorParrafos, kPegadoGrande + kPorParrafos}));
  EXPECT_EQ(Texto(padre)->toPlainText(), QStringLiteral("contenido"));
  mensajes.mensajes.clear();
  Texto(padre)->clear();
  PegarTexto(padre, QString(200'000, QChar(0xFDD0)));
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(Texto(padre)->document()->blockCount(), 7);
  EXPECT_EQ(Texto(padre)->toPlainText().remove(QLatin1Char('\n')), QString(200'000, QChar(0xFFFD)));
  Cerrar(padre);
}

TEST(Reporte, StackedMarksOpenAndPasteWithAJoinerAfterEveryThirty) {
  // Four letters with 3 000 accents each (the benchmark opens 40 with
  // 30 000): every accent is kept, never more than 30 in a row.
  pruebas::RegistroMensajes mensajes;
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("marcas.rtf"));
  ASSERT_TRUE(pruebas::EscribirBytes(ruta, pruebas::RtfMarcasApiladas(3000, 4)));
  const auto revisar = [](const QString& texto) {
    int acentos = 0, seguidos = 0, mayor = 0;
    for (QChar c : texto) {
      seguidos = c == QChar(0x0301) ? seguidos + 1 : 0;
      if (seguidos) ++acentos;
      mayor = std::max(mayor, seguidos);
    }
    EXPECT_EQ(acentos, 4 * 3000);
    EXPECT_EQ(mayor, 30);
    EXPECT_EQ(texto.count(QChar(0x034F)), 4 * 99);  // (3 000 - 1) / 30 in each stack
  };
  frmPadre* padre = PadreLimpio();
  {
    pruebas::RespuestasDialogo respuestas({ruta});
    Accion(padre, "mnuFileOpen")->trigger();
  }
  revisar(Texto(padre)->toPlainText());
  // The same stacks pasted as plain text.
  QString pilas;
  for (int k = 0; k < 4; ++k) pilas += QLatin1Char('a') + QString(3000, QChar(0x0301)) + QLatin1Char(' ');
  Accion(padre, "mnuFileNew")->trigger();
  PegarTexto(padre, pilas);
  revisar(Texto(padre)->toPlainText());
  EXPECT_TRUE(mensajes.mensajes.empty());
  Cerrar(padre);
}

TEST(Reporte, GlyphsWiderThanAnEmCountWithTheirWidth) {
  // 60 000 per ten thousand signs (1.73 em in DejaVu Sans) at 64 points:
  // taken as one em each they would fit, laid out one a line they do not.
  pruebas::RegistroMensajes mensajes;
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("anchas.rtf"));
  const std::string anchas = pruebas::RtfLetrasAnchas(60'000);
  std::optional<DocumentoRtf> modelo;
  ASSERT_EQ(RevisarArchivoRtf(anchas, modelo), ExcesoRtf::Ninguno);
  ASSERT_TRUE(pruebas::EscribirBytes(ruta, anchas));
  frmPadre* padre = PadreLimpio();
  Texto(padre)->setPlainText(QStringLiteral("contenido"));
  {
    pruebas::RespuestasDialogo respuestas({ruta});
    Accion(padre, "mnuFileOpen")->trigger();
  }
  PegarRtf(padre, anchas);
  EXPECT_EQ(mensajes.Textos(),
            QStringList({QStringLiteral("El archivo ") + ruta + kDemasiado + kPorAlto, kPegadoGrande + kPorAlto}));
  EXPECT_EQ(Texto(padre)->toPlainText(), QStringLiteral("contenido"));
  Cerrar(padre);
}

TEST(Reporte, TheEstimatedHeightBoundsTheLayoutAtTheNarrowestLine) {
  // Wide signs, tabs, mono text and a letter the fonts lack (taken from
  // another font), laid out whole in a window narrowed to its narrowest
  // line: Qt's height stays under the estimate.
  pruebas::RegistroMensajes mensajes;
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("mezcla.rtf"));
  std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 DejaVu Sans;}{\\f1 DejaVu Sans Mono;}}\\uc0\\f0\\fs128 ";
  for (int k = 0; k < 2000; ++k) rtf += "\\u8241 ";
  rtf += "\\par\\f1\\fs18 ";
  for (int k = 0; k < 400; ++k) rtf += "1900\\tab 12.5\\tab\\tab x\\tab\\u65021 \\u8241 \\line ";
  rtf += "\\par\\f0\\fs40 ";
  for (int k = 0; k < 200; ++k) rtf += "\\u8241\\u8241 mm ";
  ASSERT_TRUE(pruebas::EscribirBytes(ruta, rtf + "}"));
  frmPadre* padre = PadreLimpio();
  CajaRtf* caja = padre->DocumentoActivo()->rtfText();
  caja->resize(50, caja->height());
  {
    pruebas::RespuestasDialogo respuestas({ruta});
    Accion(padre, "mnuFileOpen")->trigger();
  }
  ASSERT_TRUE(mensajes.mensajes.empty());
  ASSERT_EQ(caja->lineWrapColumnOrWidth(), TwipsAPixeles(static_cast<int>(kAnchoMinimoLineaRtf * 20), caja));
  const QTextDocument* d = caja->document();
  const double alto = d->documentLayout()->blockBoundingRect(d->lastBlock()).bottom();
  const double estimado = TwipsADocumento(MedirDocumento(*d).alto * 20);
  // Taken as one em each, as the file check takes them, the letters would
  // be estimated below what Qt lays out.
  EXPECT_GT(alto, TwipsADocumento(MedirRtf(RtfDesdeTexto(*d), 18).alto * 20));
  EXPECT_GT(alto, 0.6 * estimado);  // the estimate is near, and above
  EXPECT_LT(alto, estimado);
  Cerrar(padre);
}

TEST(Reporte, AnObjectReplacementCharacterWithNothingBehindItIsSavedAndComesBack) {
  pruebas::RegistroMensajes mensajes;
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("objeto.rtf"));
  const QString copia = dir.filePath(QStringLiteral("copia.rtf"));
  ASSERT_TRUE(pruebas::EscribirBytes(ruta, std::string("{\\rtf1\\ansi antes\\u-4?medio\\u-4?despues}")));
  const QString esperado = QString::fromUtf8("antes\uFFFCmedio\uFFFCdespues");
  frmPadre* padre = PadreLimpio();
  {
    pruebas::RespuestasDialogo respuestas({ruta, copia});
    Accion(padre, "mnuFileOpen")->trigger();
    EXPECT_EQ(Texto(padre)->toPlainText(), esperado);
    Accion(padre, "mnuFileSaveAs")->trigger();
  }
  Accion(padre, "mnuFileNew")->trigger();
  {
    pruebas::RespuestasDialogo respuestas({copia});
    Accion(padre, "mnuFileOpen")->trigger();
  }
  EXPECT_EQ(Texto(padre)->toPlainText(), esperado);
  // A picture standing on its U+FFFC is not kept.
  QTextCursor c(Texto(padre)->document());
  c.movePosition(QTextCursor::End);
  QTextImageFormat imagen;
  imagen.setName(QStringLiteral("dibujo.png"));
  c.insertImage(imagen);
  EXPECT_EQ(RtfDesdeTexto(*Texto(padre)->document()).Texto(), esperado.toStdString());
  EXPECT_TRUE(mensajes.mensajes.empty());
  Cerrar(padre);
}

TEST(Reporte, AReportThatWouldPassABoundIsRefusedAndTheDocumentStays) {
  pruebas::RegistroMensajes mensajes;
  frmPadre* padre = PadreLimpio();
  QTextEdit* t = Texto(padre);
  // Five paragraphs short of the bound; the test screen's report has 13.
  t->setPlainText(QString(kMaximoParrafosRtf - 6, QLatin1Char('\n')));
  t->textCursor().insertText(QStringLiteral("escrito"));
  const QString antes = t->toPlainText();
  PantallaPrueba p;
  p.show();
  QTest::mouseClick(p.bReporte(), Qt::LeftButton);
  EXPECT_EQ(mensajes.Textos(),
            QStringList{QStringLiteral("No se puede editar el reporte: ") + kTitulo +
                        QString::fromUtf8("\nEl documento con el reporte pasaría el límite de la ventana de reportes "
                                          "(máximo 150 000 párrafos). Guarde el documento y empiece uno nuevo "
                                          "(Archivo, Nuevo) para el reporte.")});
  EXPECT_EQ(mensajes.mensajes[0].titulo, QStringLiteral("Mensaje de error"));
  EXPECT_EQ(t->toPlainText(), antes);
  EXPECT_EQ(t->document()->blockCount(), kMaximoParrafosRtf - 5);
  t->document()->undo();  // its own history is kept: the typed word goes
  EXPECT_EQ(t->toPlainText(), QString(kMaximoParrafosRtf - 6, QLatin1Char('\n')));
  // In a new document the report goes in, with its 13 paragraph breaks.
  mensajes.mensajes.clear();
  Accion(padre, "mnuFileNew")->trigger();
  QTest::mouseClick(p.bReporte(), Qt::LeftButton);
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(Texto(padre)->document()->blockCount(), 1 + 13);
  Cerrar(padre);
}

TEST(Reporte, AReportTakesItsTextAsAPasteDoes) {
  // A text typed in a box reaches the report as it was typed: a letter with
  // 100 accents goes in with a U+034F before the 31st, 61st and 91st, and a
  // line of 40 000 letters is broken where a pasted one would be.
  frmPadre* padre = PadreLimpio();
  const QString marcas = QStringLiteral("a") + QString(100, QChar(0x0301));
  {
    ReportePantalla r(kTitulo, 0);
    r.Linea(marcas);
    r.Linea(QString(40000, QLatin1Char('x')));
  }
  const QString texto = Texto(padre)->toPlainText();
  EXPECT_EQ(texto.count(QChar(0x034F)), 3);
  EXPECT_EQ(texto.count(QChar(0x0301)), 100);
  EXPECT_EQ(texto.count(QLatin1Char('x')), 40000);
  const QStringList lineas = texto.split(QLatin1Char('\n'));
  for (const QString& l : lineas) EXPECT_LE(l.size(), 2 * kLargoParrafoRtf);
  Cerrar(padre);
}

TEST(Reporte, AReportLaysOutOnlyWhatItAdds) {
  // Checked without a clock (the benchmark below prints the times): after a
  // report at the end of a document laid out whole, the paragraphs before
  // it keep their layout.
  frmPadre* padre = PadreLimpio();
  QTextEdit* t = Texto(padre);
  QString lineas;
  for (int k = 0; k < 20'000; ++k) lineas += QStringLiteral("1900\t12.5\t0.333\n");
  t->setPlainText(lineas);
  QTextDocument* d = t->document();
  d->documentLayout()->blockBoundingRect(d->lastBlock());  // lays out the whole document
  ASSERT_GT(d->findBlockByNumber(10'000).layout()->lineCount(), 0);
  QTextCursor c(d);
  c.movePosition(QTextCursor::End);
  t->setTextCursor(c);
  ReporteLargo();
  EXPECT_GT(d->findBlockByNumber(10'000).layout()->lineCount(), 0);
  EXPECT_EQ(d->blockCount(), 20'001 + 5 + 1 + 3000 + 1);
  Cerrar(padre);
}

// Not a timed test: run with --gtest_also_run_disabled_tests to print how long
// each of 25 reports of the flow-duration screen with 3 000 flows takes to
// go into one document and be shown: the 19th would make a file of more
// than 8 MB and is refused, as is each one after it.
TEST(Reporte, DISABLED_TiempoReportesDeCaudales) {
  pruebas::RegistroMensajes mensajes;
  frmPadre* padre = PadreLimpio();
  pruebas::PantallaAbierta<frmCurvaDuracion> p(QStringLiteral("frmCurvaDuracion"));
  std::vector<std::vector<QString>> filas;
  unsigned semilla = 12345;
  for (int i = 0; i < 3000; ++i) {
    semilla = semilla * 1103515245u + 12345u;
    filas.push_back({QString::number((semilla >> 8) % 200 / 10.0, 'f', 1)});  // 200 distinct flows
  }
  p.w->Grid()->CargarFilas(filas);
  p.Click("bCalcular");
  const QTextDocument* d = Texto(padre)->document();
  qint64 mayor = 0;
  for (int k = 1; k <= 25; ++k) {
    QElapsedTimer reloj;
    reloj.start();
    p.Click("bReporte");
    // Until what is in view is laid out and shown.
    Texto(padre)->viewport()->repaint();
    QApplication::processEvents();
    const qint64 ms = reloj.elapsed();
    if (mensajes.mensajes.empty()) mayor = std::max(mayor, ms);
    std::printf("reporte %2d: %5lld ms, %6d parrafos%s\n", k, static_cast<long long>(ms), d->blockCount(),
                mensajes.mensajes.empty() ? "" : ", rechazado");
    std::fflush(stdout);
  }
  std::printf("el reporte mas lento: %lld ms\n", static_cast<long long>(mayor));
  EXPECT_GE(mensajes.mensajes.size(), 1u);
  EXPECT_LE(d->blockCount(), kMaximoParrafosRtf);
  Cerrar(padre);
}

// Not a timed test: run with --gtest_also_run_disabled_tests to print how
// long the crafted pastes take to go in, or be refused, and be laid out.
TEST(Reporte, DISABLED_TiempoPegadosHostiles) {
  QString pilas;
  for (int k = 0; k < 40; ++k) pilas += QLatin1Char('a') + QString(30'000, QChar(0x0301)) + QLatin1Char(' ');
  struct Caso {
    const char* nombre;
    std::function<void(frmPadre*)> pegar;
  };
  const Caso casos[] = {
      {"texto, U+FDD0 x 650 000", [](frmPadre* p) { PegarTexto(p, QString(650'000, QChar(0xFDD0))); }},
      {"texto, U+2029 x 650 000", [](frmPadre* p) { PegarTexto(p, QString(650'000, QChar::ParagraphSeparator)); }},
      {"RTF, U+2029 x 650 000", [](frmPadre* p) { PegarRtf(p, pruebas::RtfSeparadores(650'000, 8233)); }},
      {"RTF, U+FDD0 x 650 000", [](frmPadre* p) { PegarRtf(p, pruebas::RtfSeparadores(650'000, -560)); }},
      {"texto, 40 pilas de 30 000 acentos", [&](frmPadre* p) { PegarTexto(p, pilas); }},
      {"RTF, U+2031 x 98 000 a 64 pt", [](frmPadre* p) { PegarRtf(p, pruebas::RtfLetrasAnchas(98'000)); }},
      {"texto, 16 000 U+2066 anidados",
       [](frmPadre* p) { PegarTexto(p, QString(16000, QChar(0x2066)) + QChar(0x05D0) + QString(16000, QChar(0x2069))); }},
      {"texto, 8 000 U+2067 anidados",
       [](frmPadre* p) { PegarTexto(p, QString(8000, QChar(0x2067)) + QStringLiteral("texto") + QString(8000, QChar(0x2069))); }},
      {"texto, Thai y 32 000 U+0E33",
       [](frmPadre* p) { PegarTexto(p, QChar(0x0E01) + QString(32000, QChar(0x0E33))); }},
      {"texto, 32 000 letras con U+00A0", [](frmPadre* p) {
         QString s;
         for (int k = 0; k < 16000; ++k) s += QStringLiteral("a") + QChar(0x00A0);
         PegarTexto(p, s);
       }},
      {"texto, 32 000 letras con U+202F", [](frmPadre* p) {
         QString s;
         for (int k = 0; k < 16000; ++k) s += QStringLiteral("a") + QChar(0x202F);
         PegarTexto(p, s);
       }},
  };
  for (const Caso& caso : casos) {
    frmPadre* padre = PadreLimpio();
    QApplication::processEvents();
    pruebas::RegistroMensajes mensajes;
    QElapsedTimer reloj;
    reloj.start();
    caso.pegar(padre);
    QApplication::processEvents();
    const qint64 pegado = reloj.elapsed();
    const QTextDocument* d = Texto(padre)->document();
    while (mensajes.mensajes.empty() && d->lastBlock().layout()->lineCount() == 0 && reloj.elapsed() < 120000)
      QApplication::processEvents(QEventLoop::AllEvents, 50);
    std::printf("%-36s %s en %5lld ms, compuesto en %6lld ms\n", caso.nombre,
                mensajes.mensajes.empty() ? "pegado   " : "rechazado", static_cast<long long>(pegado),
                static_cast<long long>(reloj.elapsed()));
    std::fflush(stdout);
    Cerrar(padre);
  }
}

namespace {

// Spanish prose: sentences of common words, paragraphs of about 120 words,
// in 12 points, about `bytes` long.
std::string RtfProsa(std::size_t bytes) {
  static const char* const kPalabras[] = {
      "el", "la", "de", "que", "y", "en", "los", "del", "se", "las", "por", "un", "para", "con", "una", "su",
      "al", "lo", "como", "m\\'e1s", "pero", "sus", "le", "ya", "o", "este", "s\\'ed", "porque", "esta",
      "entre", "cuando", "muy", "sin", "sobre", "tambi\\'e9n", "me", "hasta", "hay", "donde", "quien",
      "desde", "todo", "nos", "durante", "todos", "uno", "les", "ni", "contra", "otros", "ese", "eso",
      "ante", "ellos", "esto", "antes", "algunos", "qu\\'e9", "unos", "otro", "otras", "otra", "tanto",
      "esa", "estos", "mucho", "quienes", "nada", "muchos", "cual", "poco", "ella", "estar", "estas",
      "caudal", "cuenca", "r\\'edo", "precipitaci\\'f3n", "escorrent\\'eda", "evapotranspiraci\\'f3n",
      "hidrol\\'f3gico", "estaci\\'f3n", "medici\\'f3n", "aforo", "crecida", "avenida", "embalse",
      "infiltraci\\'f3n", "subterr\\'e1neas", "acu\\'edfero", "distribuci\\'f3n", "probabilidad",
      "regresi\\'f3n", "correlaci\\'f3n", "serie", "registro", "anual", "mensual", "diario", "m\\'e1ximo",
      "m\\'ednimo", "promedio", "caracter\\'edsticas", "aproximadamente", "correspondiente",
      "independientemente", "administraci\\'f3n", "responsabilidad", "aprovechamiento", "sedimentos",
      "vertiente", "pendiente", "longitud", "superficie", "kil\\'f3metros", "cuadrados", "ingenieros"};
  constexpr std::size_t n = sizeof(kPalabras) / sizeof(kPalabras[0]);
  std::string s = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 DejaVu Sans;}}\r\n\\pard\\f0\\fs24 ";
  unsigned semilla = 2718;
  const auto azar = [&](unsigned m) {
    semilla = semilla * 1103515245u + 12345u;
    return (semilla >> 8) % m;
  };
  while (s.size() < bytes) {
    const unsigned palabras = 80 + azar(80);
    bool mayuscula = true;
    for (unsigned k = 0; k < palabras; ++k) {
      std::string p = kPalabras[azar(n)];
      if (mayuscula && p[0] >= 'a' && p[0] <= 'z') p[0] = static_cast<char>(p[0] - 'a' + 'A');
      mayuscula = false;
      s += p;
      const unsigned signo = azar(20);
      if (signo == 0 || k + 1 == palabras) {
        s += ".";
        mayuscula = true;
      } else if (signo < 3) {
        s += ",";
      }
      s += k + 1 == palabras ? "" : " ";
    }
    s += "\\par\r\n";
  }
  s += "}";
  return s;
}

// A program listing: lines of 60 characters of code.
QString Listado(int lineas) {
  QString s;
  for (int k = 0; k < lineas; ++k) {
    QString l = QStringLiteral("      CALL CAUDAL(Q(%1), A(I,J) * 0.5D0 + B, N, IERR)").arg(k % 1000);
    while (l.size() < 60) l += QLatin1Char(' ');
    s += l.left(60) + QLatin1Char('\n');
  }
  return s;
}

// What the document holds at this moment is saved with no question and
// opens again the same, character for character and paragraph for
// paragraph.
void GuardaSinPreguntaYAbreIgual(frmPadre* padre, pruebas::RegistroMensajes& mensajes) {
  QTemporaryDir dir;
  const QString copia = dir.filePath(QStringLiteral("copia.rtf"));
  const QTextDocument* d = Texto(padre)->document();
  const QString texto = d->toPlainText();
  const int bloques = d->blockCount();
  mensajes.mensajes.clear();
  {
    pruebas::RespuestasDialogo respuestas({copia});
    Accion(padre, "mnuFileSaveAs")->trigger();
  }
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join('\n').toStdString();
  EXPECT_LE(QFileInfo(copia).size(), kBytesMaximoRtf);
  Accion(padre, "mnuFileNew")->trigger();
  {
    pruebas::RespuestasDialogo respuestas({copia});
    Accion(padre, "mnuFileOpen")->trigger();
  }
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join('\n').toStdString();
  EXPECT_EQ(Texto(padre)->document()->blockCount(), bloques);
  EXPECT_TRUE(Texto(padre)->document()->toPlainText() == texto);
}

// The height Qt lays the document out at, in the window narrowed to its
// narrowest line, and the estimate, in document units.
std::pair<double, double> AltoYEstimado(frmPadre* padre) {
  CajaRtf* caja = padre->DocumentoActivo()->rtfText();
  caja->resize(50, caja->height());
  EXPECT_EQ(caja->lineWrapColumnOrWidth(), TwipsAPixeles(static_cast<int>(kAnchoMinimoLineaRtf * 20), caja));
  const QTextDocument* d = caja->document();
  // Less the document's top margin, which the layout's limit leaves aside.
  const double alto = d->documentLayout()->blockBoundingRect(d->lastBlock()).bottom() - d->documentMargin();
  return {alto, TwipsADocumento(MedirDocumento(*d).alto * 20)};
}

}  // namespace

TEST(Reporte, AParagraphGrownByTypingAndPastingIsMeasuredWhole) {
  frmPadre* padre = PadreLimpio();
  QTextEdit* t = Texto(padre);
  t->setPlainText(QStringLiteral("caudal medio"));
  QTextDocument* d = t->document();
  const MedidaRtf antes = MedirDocumento(*d);  // kept with the paragraph
  QTextCursor c(d);
  c.movePosition(QTextCursor::End);
  t->setTextCursor(c);
  QTest::keyClicks(t, QStringLiteral(" anual del rio"));
  PegarTexto(padre, QString(2000, QLatin1Char('x')) + QStringLiteral(" y"));
  const MedidaRtf despues = MedirDocumento(*d);
  const std::unique_ptr<QTextDocument> copia(d->clone());  // measured afresh
  copia->setDefaultFont(d->defaultFont());
  const MedidaRtf nueva = MedirDocumento(*copia);
  EXPECT_EQ(d->blockCount(), 1);
  EXPECT_EQ(despues.caracteres, d->characterCount() - 1);
  EXPECT_EQ(despues.caracteres, 12 + 14 + 2002);
  EXPECT_EQ(despues.caracteres, nueva.caracteres);
  EXPECT_DOUBLE_EQ(despues.alto, nueva.alto);
  EXPECT_EQ(despues.bytes, nueva.bytes);
  EXPECT_GT(despues.alto, 10 * antes.alto);
  // The bytes measured bound what a save writes, closely.
  const long long escritos = RtfDeDocumento(*d).size();
  EXPECT_GE(BytesRtf(despues), escritos);
  EXPECT_LE(BytesRtf(despues), escritos + 16);
  Cerrar(padre);
}

TEST(Reporte, RepeatedPastesIntoOneParagraphComeBackAfterASave) {
  // A 16 000-character line pasted 60 times into one paragraph: the
  // paragraph goes on in new ones where a file would, counting what it held.
  pruebas::RegistroMensajes mensajes;
  frmPadre* padre = PadreLimpio();
  QString linea;
  while (linea.size() < 16000) linea += QStringLiteral("caudal ");
  linea.truncate(16000);
  QApplication::clipboard()->setText(linea);
  for (int k = 0; k < 60; ++k) Accion(padre, "mnuEditPaste")->trigger();
  const QTextDocument* d = Texto(padre)->document();
  EXPECT_EQ(d->toPlainText().remove(QLatin1Char('\n')).size(), 60 * 16000);
  for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) EXPECT_LE(b.length() - 1, kLargoParrafoRtf + 7);
  EXPECT_GT(d->blockCount(), 58);
  GuardaSinPreguntaYAbreIgual(padre, mensajes);
  // Pasted in the middle of a paragraph, the rest of it goes on too.
  Texto(padre)->setPlainText(QString(kLargoParrafoRtf / 7, QLatin1Char('x')).replace(QLatin1Char('x'), QStringLiteral("abc de ")));
  QTextCursor c(Texto(padre)->document());
  c.setPosition(7 * 100);
  Texto(padre)->setTextCursor(c);
  PegarTexto(padre, QString(kLargoParrafoRtf / 2, QLatin1Char('y')));
  EXPECT_EQ(Texto(padre)->document()->blockCount(), 2);
  GuardaSinPreguntaYAbreIgual(padre, mensajes);
  Cerrar(padre);
}

TEST(Reporte, PastedControlCharactersBecomeWhatTheFileHolds) {
  // Form feed, vertical tab and next line end paragraphs; NUL, U+0001, ESC
  // and DEL become U+FFFD; the tab stays.
  pruebas::RegistroMensajes mensajes;
  frmPadre* padre = PadreLimpio();
  const QString pegado = QStringLiteral("p\u00E1gina 1\fp\u00E1gina 2\vfin") + QChar(0x85) + QStringLiteral("a") +
                         QChar(0) + QStringLiteral("b\u0001c\u001Bd\u007Fe\tf");
  PegarTexto(padre, pegado);
  EXPECT_EQ(Bloques(Texto(padre)->document()),
            QStringList({QStringLiteral("p\u00E1gina 1"), QStringLiteral("p\u00E1gina 2"), QStringLiteral("fin"),
                         QStringLiteral("a\uFFFDb\uFFFDc\uFFFDd\uFFFDe\tf")}));
  GuardaSinPreguntaYAbreIgual(padre, mensajes);
  // A screen's report takes them the same way.
  Accion(padre, "mnuFileNew")->trigger();
  {
    ReportePantalla r(kTitulo, 0);
    r.Linea(QStringLiteral("a\fb\u0001c"));
  }
  EXPECT_TRUE(Texto(padre)->document()->toPlainText().endsWith(QStringLiteral("a\nb\uFFFDc\n")));
  GuardaSinPreguntaYAbreIgual(padre, mensajes);
  Cerrar(padre);
}

TEST(Reporte, WhatPastesAndReportsBringSavesWithNoQuestionOrIsRefused) {
  QTemporaryDir dir;
  const QString lineas = dir.filePath(QStringLiteral("lineas.rtf"));
  ASSERT_TRUE(pruebas::EscribirBytes(lineas, pruebas::RtfLineasReporte(4'200'000)));
  frmPadre* padre = PadreLimpio();
  pruebas::RegistroMensajes mensajes;
  {
    pruebas::RespuestasDialogo respuestas({lineas});
    Accion(padre, "mnuFileOpen")->trigger();
  }
  ASSERT_TRUE(mensajes.mensajes.empty());
  QTextCursor c(Texto(padre)->document());
  c.movePosition(QTextCursor::End);
  Texto(padre)->setTextCursor(c);
  const QString abierto = Texto(padre)->toPlainText();
  // 2.8 MB of short lines: the file would pass 8 MB.
  QString cortas;
  for (int k = 0; cortas.size() < 2'800'000; ++k) cortas += QStringLiteral("%1\t12.5\t0.333\tx\n").arg(k % 10000);
  PegarTexto(padre, cortas);
  EXPECT_EQ(mensajes.Textos(), QStringList{kPegadoGrande + QString::fromUtf8("máximo 8 MB)")});
  EXPECT_TRUE(Texto(padre)->toPlainText() == abierto);
  // Reports go in until one would pass a bound; what went in saves.
  mensajes.mensajes.clear();
  int reportes = 0;
  while (mensajes.mensajes.empty() && reportes < 60) {
    ReporteLargo();
    ++reportes;
  }
  EXPECT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_GT(reportes, 2);
  mensajes.mensajes.clear();
  GuardaSinPreguntaYAbreIgual(padre, mensajes);
  // 1.5 million letters outside code page 1252 (each written as an escape
  // of seven bytes) are refused; the bytes a file of raw double-byte text
  // would be written in, too.
  Texto(padre)->setPlainText(QStringLiteral("contenido"));
  QString otras;
  for (int k = 0; k < 750'000; ++k) otras += QStringLiteral("\u0436\uFE0F");
  PegarTexto(padre, otras);
  std::string dbcs = "{\\rtf1\\ansi\\ansicpg932 ";
  for (int k = 0; k < 2'200'000; ++k) dbcs += static_cast<char>(0x81 + k % 0x7C);
  PegarRtf(padre, dbcs + "}");
  EXPECT_EQ(mensajes.Textos(), QStringList({kPegadoGrande + QString::fromUtf8("máximo 8 MB)"),
                                            kPegadoGrande + QString::fromUtf8("máximo 8 MB)")}));
  EXPECT_EQ(Texto(padre)->toPlainText(), QStringLiteral("contenido"));
  // A listing of 80 000 lines of 60 characters: in, and it saves.
  mensajes.mensajes.clear();
  Texto(padre)->clear();
  PegarTexto(padre, Listado(80'000));
  if (mensajes.mensajes.empty())
    GuardaSinPreguntaYAbreIgual(padre, mensajes);
  else
    EXPECT_TRUE(Texto(padre)->toPlainText().isEmpty());
  Cerrar(padre);
}

TEST(Reporte, SpanishProseOpensAndTheEstimateIsNearTheLayout) {
  pruebas::RegistroMensajes mensajes;
  QTemporaryDir dir;
  const QString grande = dir.filePath(QStringLiteral("prosa.rtf"));
  const QString pequena = dir.filePath(QStringLiteral("prosa-breve.rtf"));
  ASSERT_TRUE(pruebas::EscribirBytes(grande, RtfProsa(2'800'000)));
  ASSERT_TRUE(pruebas::EscribirBytes(pequena, RtfProsa(150'000)));
  frmPadre* padre = PadreLimpio();
  {
    pruebas::RespuestasDialogo respuestas({grande});
    Accion(padre, "mnuFileOpen")->trigger();
  }
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join('\n').toStdString();
  EXPECT_GT(Texto(padre)->document()->characterCount(), 2'500'000);
  // Laid out whole at the narrowest line, prose, report lines, a listing
  // and a screen's reports: the estimate is above Qt's height, and within
  // 1.5 times it.
  struct Caso {
    const char* nombre;
    std::function<void()> llenar;
  };
  const Caso casos[] = {
      {"prosa", [&] {
         pruebas::RespuestasDialogo respuestas({pequena});
         Accion(padre, "mnuFileOpen")->trigger();
       }},
      {"lineas de reporte", [&] {
         const QString ruta = dir.filePath(QStringLiteral("lineas.rtf"));
         ASSERT_TRUE(pruebas::EscribirBytes(ruta, pruebas::RtfLineasReporte(150'000)));
         pruebas::RespuestasDialogo respuestas({ruta});
         Accion(padre, "mnuFileOpen")->trigger();
       }},
      {"listado", [&] { PegarTexto(padre, Listado(2000)); }},
      {"reportes", [&] {
         PantallaPrueba p;
         for (int k = 0; k < 3; ++k) ReporteLargo();
         p.Reporte();
       }},
  };
  for (const Caso& caso : casos) {
    Accion(padre, "mnuFileNew")->trigger();
    caso.llenar();
    const auto [alto, estimado] = AltoYEstimado(padre);
    std::printf("%-20s alto %9.0f, estimado %9.0f (%.2f)\n", caso.nombre, alto, estimado, estimado / alto);
    EXPECT_LE(alto, estimado) << caso.nombre;
    EXPECT_LT(estimado, 1.5 * alto) << caso.nombre;
  }
  EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join('\n').toStdString();
  Cerrar(padre);
}

namespace {
// Text nested in n direction controls of one kind, closed again.
QString Anidado(int n, QChar abre, QChar cierra, const QString& dentro) {
  return QString(n, abre) + dentro + QString(n, cierra);
}
std::string RtfDe(const QString& texto) {
  std::string rtf = "{\\rtf1\\uc0 ";
  for (QChar c : texto) rtf += "\\u" + std::to_string(static_cast<int>(static_cast<short>(c.unicode()))) + " ";
  return rtf + "}";
}
}  // namespace

TEST(Reporte, DirectionControlsNestedPastTheAlgorithmsLevelsAreRefused) {
  pruebas::RegistroMensajes mensajes;
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("anidado.rtf"));
  const QString hondo = Anidado(16000, QChar(0x2066), QChar(0x2069), QStringLiteral("\u05D0"));
  ASSERT_TRUE(pruebas::EscribirBytes(ruta, RtfDe(hondo)));
  frmPadre* padre = PadreLimpio();
  Texto(padre)->setPlainText(QStringLiteral("contenido"));
  {
    pruebas::RespuestasDialogo respuestas({ruta});
    Accion(padre, "mnuFileOpen")->trigger();
  }
  PegarTexto(padre, Anidado(8000, QChar(0x2067), QChar(0x2069), QStringLiteral("texto")));
  PegarRtf(padre, RtfDe(hondo));
  const QString motivo = QString::fromUtf8("tiene controles de dirección del texto anidados en más de 125 niveles)");
  EXPECT_EQ(mensajes.Textos(), QStringList({QStringLiteral("El archivo ") + ruta + kDemasiado + motivo,
                                            kPegadoGrande + motivo, kPegadoGrande + motivo}));
  EXPECT_EQ(Texto(padre)->toPlainText(), QStringLiteral("contenido"));
  // 125 levels go in, and save.
  mensajes.mensajes.clear();
  PegarTexto(padre, Anidado(125, QChar(0x202B), QChar(0x202C), QStringLiteral("\u05D0")));
  EXPECT_TRUE(mensajes.mensajes.empty());
  GuardaSinPreguntaYAbreIgual(padre, mensajes);
  Cerrar(padre);
}

TEST(Reporte, WordsJoinedByNoBreakSpacesAreOneLongWord) {
  // Qt never breaks at U+00A0, U+202F or U+2007: 300 letters joined by them
  // make a word too long to lay out between words.
  for (QChar junta : {QChar(0x00A0), QChar(0x202F), QChar(0x2007)}) {
    frmPadre* padre = PadreLimpio();
    CajaRtf* caja = padre->DocumentoActivo()->rtfText();
    QString palabras;
    for (int k = 0; k < 100; ++k) palabras += QStringLiteral("ab") + junta;
    PegarTexto(padre, palabras);
    EXPECT_EQ(caja->wordWrapMode(), QTextOption::WrapAnywhere);
    Cerrar(padre);
  }
}

// ---- documents of other word processors: pictures, page breaks, fonts and
// what the window leaves out (tests/data/reporte/documentos, made by
// LibreOffice, pandoc and AbiWord with generar.sh there) ----

namespace {

QString Fijo(const char* nombre) { return QStringLiteral(PLUVINORA_TEST_DATA "/reporte/documentos/") + nombre; }

QByteArray Bytes(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The pictures of a document, in order: the image drawn and the format.
std::vector<std::pair<QImage, QTextImageFormat>> Imagenes(const QTextDocument* d) {
  std::vector<std::pair<QImage, QTextImageFormat>> r;
  for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat cf = it.fragment().charFormat();
      if (!cf.isImageFormat()) continue;
      const QTextImageFormat f = cf.toImageFormat();
      for (int k = 0; k < it.fragment().length(); ++k)
        r.emplace_back(d->resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>(), f);
    }
  return r;
}

QStringList ConSalto(const QTextDocument* d) {
  QStringList l;
  for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
    if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) l << b.text();
  return l;
}

void Abrir(frmPadre* padre, const QString& ruta) {
  pruebas::RespuestasDialogo respuestas({ruta});
  Accion(padre, "mnuFileOpen")->trigger();
}

struct DocumentoAjeno {
  const char* archivo;
  const char* imagen;      // the picture file it holds
  int ancho, alto;         // twips, from the file's goal size and scale
  QStringList conSalto;    // paragraphs that begin a page
  const char* texto;       // words of its text
};

const std::vector<DocumentoAjeno>& DocumentosAjenos() {
  static const std::vector<DocumentoAjeno> d = {
      {"lo_informe.rtf", "figura.png", 900 * 189 / 100, 600 * 189 / 100,
       {QString::fromUtf8("Capítulo dos en una página nueva."), QString::fromUtf8("Capítulo tres en otra página.")},
       "Texto en Calibri con una nota sobre la estación."},
      {"pandoc_informe.rtf", "figura.png", 1700, 1133, {}, "Texto con una nota sobre la estación."},
      {"abiword_paginas.rtf", "figura.png", 1199 * 141 / 100, 800 * 141 / 100, {QString(), QString()},
       "Capítulo tres"},
      {"lo_foto.rtf", "foto.jpg", 1200 * 189 / 100, 900 * 189 / 100, {}, "Foto del vertedero:"},
      // A drawing shape's picture (LibreOffice's own PNG of the figure): the
      // shape's size.
      {"lo_forma.rtf", "figura.png", 1699, 1134 - 2, {}, "Una figura como forma:"},
  };
  return d;
}

void RevisarAjeno(const QTextDocument* d, const DocumentoAjeno& c) {
  const auto im = Imagenes(d);
  ASSERT_EQ(im.size(), 1u);
  // The same pixels as the picture file, at the size the file gives.
  const QImage original(Fijo(c.imagen));
  ASSERT_FALSE(original.isNull());
  EXPECT_EQ(im[0].first.convertToFormat(QImage::Format_RGB32), original.convertToFormat(QImage::Format_RGB32));
  EXPECT_NEAR(im[0].second.width(), TwipsADocumento(c.ancho), 1e-9);
  EXPECT_NEAR(im[0].second.height(), TwipsADocumento(c.alto), 1e-9);
  EXPECT_EQ(ConSalto(d), c.conSalto);
  EXPECT_TRUE(d->toPlainText().contains(QString::fromUtf8(c.texto)));
}

}  // namespace

TEST(Reporte, DocumentsOfOtherWritersOpenSaveAndReopenWithPicturesPageBreaksAndText) {
  QTemporaryDir dir;
  for (const DocumentoAjeno& c : DocumentosAjenos()) {
    SCOPED_TRACE(c.archivo);
    pruebas::RegistroMensajes mensajes;
    frmPadre* padre = PadreLimpio();
    Abrir(padre, Fijo(c.archivo));
    const QTextDocument* d = Texto(padre)->document();
    RevisarAjeno(d, c);
    // The one measure counts the picture as a save writes it.
    const MedidaRtf m = MedirDocumento(*d);
    const QByteArray escrito = RtfDeDocumento(*d);
    EXPECT_GE(BytesRtf(m), escrito.size());
    EXPECT_LE(BytesRtf(m), escrito.size() + 64);
    // The picture's bytes go back as they came in the file.
    const QByteArray archivo = Bytes(Fijo(c.archivo));
    const auto leido = LeerRtf(std::string_view(archivo.constData(), static_cast<size_t>(archivo.size())));
    ASSERT_TRUE(leido);
    std::string datos;
    for (const auto& p : leido->parrafos)
      for (const auto& t : p.tramos)
        if (t.imagen) datos = t.imagen->datos;
    ASSERT_FALSE(datos.empty());
    const QByteArray hex = QByteArray(datos.data(), static_cast<qsizetype>(datos.size())).toHex();
    QByteArray seguido = escrito;
    seguido.replace("\r\n", "");
    EXPECT_TRUE(seguido.contains(hex));
    // "Guardar como" asks nothing more, and a reopen has the same.
    const QString texto = d->toPlainText();
    const QString copia = dir.filePath(QString::fromLatin1(c.archivo));
    const size_t antes = mensajes.mensajes.size();
    {
      pruebas::RespuestasDialogo respuestas({copia});
      Accion(padre, "mnuFileSaveAs")->trigger();
    }
    EXPECT_EQ(mensajes.mensajes.size(), antes);
    Accion(padre, "mnuFileNew")->trigger();
    Abrir(padre, copia);
    EXPECT_EQ(mensajes.mensajes.size(), antes);  // nothing left out now
    RevisarAjeno(Texto(padre)->document(), c);
    EXPECT_EQ(Texto(padre)->toPlainText(), texto);
    Cerrar(padre);
  }
}

TEST(Reporte, PrintingStartsAPageAtEachBreakAndDrawsThePictures) {
  QTemporaryDir dir;
  QString salida;
  ImprimirEnPdf(salida);
  FijarManejadorImpresion([&](QPrinter&, const PeticionImpresion&, bool&) { return true; });
  for (const auto& [archivo, paginas] : {std::pair<const char*, int>{"lo_informe.rtf", 3}, {"abiword_paginas.rtf", 3},
                                         {"pandoc_informe.rtf", 1}}) {
    SCOPED_TRACE(archivo);
    pruebas::RegistroMensajes mensajes;
    frmPadre* padre = PadreLimpio();
    Abrir(padre, Fijo(archivo));
    salida = dir.filePath(QString::fromLatin1(archivo) + ".pdf");
    Accion(padre, "mnuFilePrint")->trigger();
    EXPECT_EQ(Paginas(salida), paginas);
    EXPECT_TRUE(Bytes(salida).contains("/Subtype /Image"));
    // The selection alone, with the picture in it.
    QTextCursor c(Texto(padre)->document());
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    Texto(padre)->setTextCursor(c);
    salida = dir.filePath(QString::fromLatin1(archivo) + ".seleccion.pdf");
    Accion(padre, "mnuFilePrint")->trigger();
    EXPECT_EQ(Paginas(salida), paginas);
    EXPECT_TRUE(Bytes(salida).contains("/Subtype /Image"));
    Cerrar(padre);
  }
  FijarManejadorImpresion({});
  FijarProveedorImpresora({});
}

TEST(Reporte, WhatTheWindowLeavesOutIsNamedOnOpenAndPasteAndGuardarOverTheFileAsks) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("informe.rtf"));
  ASSERT_TRUE(QFile::copy(Fijo("lo_informe.rtf"), ruta));
  const QByteArray original = Bytes(ruta);
  auto registro = std::make_unique<pruebas::RegistroMensajes>(QMessageBox::No);
  pruebas::RegistroMensajes& mensajes = *registro;
  frmPadre* padre = PadreLimpio();
  Abrir(padre, ruta);
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto,
            QStringLiteral("El archivo ") + ruta +
                QString::fromUtf8(" tiene notas al pie o al final y encabezados o pies de página. La ventana de "
                                  "reportes no los muestra ni los guarda: se toma el resto."));
  EXPECT_TRUE(Texto(padre)->toPlainText().contains(QStringLiteral("Informe de caudales")));
  // "Guardar" over that file asks; "No" writes nothing.
  mensajes.mensajes.clear();
  Accion(padre, "mnuFileSave")->trigger();
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0].texto,
            QStringLiteral("El archivo ") + QFileInfo(ruta).absoluteFilePath() +
                QString::fromUtf8(" tiene notas al pie o al final y encabezados o pies de página, que la ventana de "
                                  "reportes no guarda: si lo guarda, los perderá. ¿Guardarlo de todos modos?"));
  EXPECT_EQ(mensajes.mensajes[0].botones, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(Bytes(ruta), original);
  // "Guardar como" to another file does not ask; "Guardar" there then neither.
  mensajes.mensajes.clear();
  const QString otra = dir.filePath(QStringLiteral("otra.rtf"));
  {
    pruebas::RespuestasDialogo respuestas({otra});
    Accion(padre, "mnuFileSaveAs")->trigger();
  }
  Accion(padre, "mnuFileSave")->trigger();
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_TRUE(QFileInfo::exists(otra));
  EXPECT_EQ(Bytes(ruta), original);
  // "Sí" writes over it, and the file then has nothing left out.
  Abrir(padre, ruta);
  registro.reset();
  {
    pruebas::RegistroMensajes si(QMessageBox::Yes);
    Accion(padre, "mnuFileSave")->trigger();
    EXPECT_EQ(si.mensajes.size(), 1u);
  }
  EXPECT_NE(Bytes(ruta), original);
  pruebas::RegistroMensajes mensajes2;
  Abrir(padre, ruta);
  EXPECT_TRUE(mensajes2.mensajes.empty());

  // A picture only in WMF is named; pasted, the same list says so once.
  pruebas::RegistroMensajes& mensajes3 = mensajes2;
  Abrir(padre, Fijo("lo_wmf.rtf"));
  const QString imagenes =
      QString::fromUtf8(" tiene imágenes en formatos que no puede mostrar (WMF, EMF, DIB o mapa de bits). La ventana de "
                        "reportes no los muestra ni los guarda: se toma el resto.");
  EXPECT_EQ(mensajes3.Textos(), QStringList{QStringLiteral("El archivo ") + Fijo("lo_wmf.rtf") + imagenes});
  EXPECT_TRUE(Texto(padre)->toPlainText().contains(QStringLiteral("Un dibujo en WMF:")));
  mensajes3.mensajes.clear();
  Accion(padre, "mnuFileNew")->trigger();
  const QByteArray wmf = Bytes(Fijo("lo_wmf.rtf"));
  PegarRtf(padre, std::string(wmf.constData(), static_cast<size_t>(wmf.size())));
  EXPECT_EQ(mensajes3.Textos(), QStringList{QStringLiteral("El texto pegado") + imagenes});
  EXPECT_TRUE(Texto(padre)->toPlainText().contains(QStringLiteral("Un dibujo en WMF:")));
  Cerrar(padre);
}

namespace {
// The font the first `texto` found in the document is drawn in.
QFontInfo FuenteDibujada(const QTextDocument* d, const QString& texto) {
  const QTextCursor c = d->find(texto);
  EXPECT_FALSE(c.isNull()) << texto.toStdString();
  return QFontInfo(c.charFormat().font().resolve(d->defaultFont()));
}
}  // namespace

TEST(Reporte, FontsTheMachineLacksFallBackByTheirKindAndReportsStayFixedPitch) {
  pruebas::RegistroMensajes mensajes;
  frmPadre* padre = PadreLimpio();
  Abrir(padre, Fijo("lo_informe.rtf"));
  const QTextDocument* d = Texto(padre)->document();
  const auto fijo = [&](const QString& texto) { return FuenteDibujada(d, texto).fixedPitch(); };
  EXPECT_FALSE(fijo(QStringLiteral("Informe de caudales")));    // Cambria, \froman\fprq2
  EXPECT_FALSE(fijo(QStringLiteral("Texto en Calibri")));       // \fswiss\fprq2
  EXPECT_FALSE(fijo(QStringLiteral("Texto en Verdana")));       // \fswiss\fprq2
  EXPECT_TRUE(fijo(QStringLiteral("Texto en Courier New")));    // \fmodern\fprq1
  // A screen's report in a new document stays in the reports' fixed-pitch font.
  Accion(padre, "mnuFileNew")->trigger();
  {
    ReportePantalla r(kTitulo, 2);
    r.Linea(QStringLiteral("Datos del reporte"));
  }
  const QTextDocument* reporte = Texto(padre)->document();
  const QTextCursor c = reporte->find(QStringLiteral("Datos del reporte"));
  ASSERT_FALSE(c.isNull());
  EXPECT_TRUE(QFontInfo(c.charFormat().font().resolve(reporte->defaultFont())).fixedPitch());
  Cerrar(padre);
}

// What another writer's document means beyond its plain text: each format
// is kept (drawn, and written back by a save) or named (on opening, and
// "Guardar" over the file asks).
TEST(Reporte, EachFormatOfAnotherWriterIsKeptOrNamedAndGuardarOverTheFileAsks) {
  struct Caso {
    const char* archivo;
    unsigned omitidos;                 // what is named
    std::vector<const char*> palabras;  // control words a save writes back
    const char* hay;                    // text shown
    const char* falta;                  // text not shown
    size_t imagenes;                    // pictures drawn
  };
  const std::vector<Caso> casos = {
      {"lo_formatos.rtf", 0, {"\\super ", "\\sub ", "\\strike ", "\\cf2 ", "\\chcbpat3 ", "\\uldb", "\\ulwave"},
       "(antes 410,2)", "\tResultados", 0},
      {"pandoc_formatos.rtf", kOmiteTablas, {"\\super ", "\\sub ", "\\strike "}, "1998\t312,5", "\n312,5", 0},
      {"lo_cambio.rtf", kOmiteCambios, {}, "El caudal de diseño es 655 m³/s.", "820", 0},
      {"lo_ecuacion.rtf", kOmiteEcuacionesImagen, {"\\pngblip"}, "con un coeficiente \xEF\xBF\xBC para la cuenca.",
       "0.45", 2},
      {"lo_tabla.rtf", kOmiteTablas, {}, "1998\t312,5", "\n312,5", 0},
      {"lo_oculto.rtf", kOmiteOculto, {}, "Texto visible del informe.", "oculta", 0},
      {"lo_apaisado.rtf", kOmiteSecciones, {}, "Gráfico en una página apaisada.", "\t", 0},
      {"abiword_fuentes.rtf", 0, {}, "Texto en Courier New.", "\t", 0},
  };
  QTemporaryDir dir;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.archivo);
    const QString ruta = dir.filePath(QString::fromLatin1(c.archivo));
    ASSERT_TRUE(QFile::copy(Fijo(c.archivo), ruta));
    QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray original = Bytes(ruta);
    pruebas::RegistroMensajes mensajes(QMessageBox::No);
    frmPadre* padre = PadreLimpio();
    Abrir(padre, ruta);
    const QString texto = Texto(padre)->toPlainText();
    EXPECT_TRUE(texto.contains(QString::fromUtf8(c.hay))) << c.hay;
    EXPECT_FALSE(texto.contains(QString::fromUtf8(c.falta))) << c.falta;
    const auto imagenes = Imagenes(Texto(padre)->document());
    EXPECT_EQ(imagenes.size(), c.imagenes);
    for (const auto& [imagen, formato] : imagenes) EXPECT_GT(imagen.width(), 1);
    if (c.omitidos) {
      EXPECT_EQ(mensajes.Textos(), QStringList{AvisoOmitidos(QStringLiteral("El archivo ") + ruta, c.omitidos)});
      // "Guardar" over the file asks, naming the same; "No" writes nothing.
      mensajes.mensajes.clear();
      Accion(padre, "mnuFileSave")->trigger();
      ASSERT_EQ(mensajes.mensajes.size(), 1u);
      EXPECT_TRUE(mensajes.mensajes[0].texto.contains(QStringLiteral(" tiene ") + ListaOmitidos(c.omitidos) +
                                                      QStringLiteral(", que la ventana de reportes no guarda")));
      EXPECT_EQ(Bytes(ruta), original);
    } else {
      EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join(QLatin1Char('\n')).toStdString();
    }
    // "Guardar como" writes back what is kept; the copy opens with the same
    // text and nothing left out.
    mensajes.mensajes.clear();
    const QString copia = dir.filePath(QStringLiteral("copia_") + QString::fromLatin1(c.archivo));
    {
      pruebas::RespuestasDialogo respuestas({copia});
      Accion(padre, "mnuFileSaveAs")->trigger();
    }
    const QByteArray escrito = Bytes(copia);
    for (const char* p : c.palabras) EXPECT_TRUE(escrito.contains(p)) << p;
    Accion(padre, "mnuFileNew")->trigger();
    Abrir(padre, copia);
    EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.Textos().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Texto(padre)->toPlainText(), texto);
    Cerrar(padre);
  }
}

namespace {
// The character format of the first `texto` found in the document.
QTextCharFormat FormatoDe(const QTextDocument* d, const QString& antes, const QString& texto) {
  QTextCursor c = d->find(antes + texto);
  EXPECT_FALSE(c.isNull()) << (antes + texto).toStdString();
  if (c.isNull()) return {};
  // The format of the text's last character (a cursor gives the one before it).
  QTextCursor f(c);
  f.clearSelection();
  return f.charFormat();
}
}  // namespace

TEST(Reporte, SuperscriptsSubscriptsStrikeAndColoursComeBackAfterSaveAsAndAReopen) {
  QTemporaryDir dir;
  pruebas::RegistroMensajes mensajes;
  frmPadre* padre = PadreLimpio();
  Abrir(padre, Fijo("lo_formatos.rtf"));
  const QString copia = dir.filePath(QStringLiteral("formatos.rtf"));
  {
    pruebas::RespuestasDialogo respuestas({copia});
    Accion(padre, "mnuFileSaveAs")->trigger();
  }
  Accion(padre, "mnuFileNew")->trigger();
  Abrir(padre, copia);
  EXPECT_TRUE(mensajes.mensajes.empty());
  const QTextDocument* d = Texto(padre)->document();
  // 10⁶, m³, 10⁻³, km², Q₁₀₀ and the struck-out old value.
  EXPECT_EQ(FormatoDe(d, QStringLiteral("2,5 × 10"), QStringLiteral("6")).verticalAlignment(),
            QTextCharFormat::AlignSuperScript);
  EXPECT_EQ(FormatoDe(d, QStringLiteral(" m"), QStringLiteral("3")).verticalAlignment(),
            QTextCharFormat::AlignSuperScript);
  EXPECT_EQ(FormatoDe(d, QStringLiteral("1,2 × 10"), QStringLiteral("-3")).verticalAlignment(),
            QTextCharFormat::AlignSuperScript);
  EXPECT_EQ(FormatoDe(d, QStringLiteral("km"), QStringLiteral("2")).verticalAlignment(),
            QTextCharFormat::AlignSuperScript);
  EXPECT_EQ(FormatoDe(d, QStringLiteral("Q"), QStringLiteral("100")).verticalAlignment(),
            QTextCharFormat::AlignSubScript);
  EXPECT_EQ(FormatoDe(d, QStringLiteral("1,2 × "), QStringLiteral("10")).verticalAlignment(),
            QTextCharFormat::AlignNormal);
  EXPECT_TRUE(FormatoDe(d, QStringLiteral("antes "), QStringLiteral("410,2")).fontStrikeOut());
  EXPECT_FALSE(FormatoDe(d, QStringLiteral("= "), QStringLiteral("455,0")).fontStrikeOut());
  EXPECT_EQ(FormatoDe(d, QString(), QStringLiteral("en rojo")).foreground().color(), QColor(0xC0, 0x00, 0x00));
  EXPECT_EQ(FormatoDe(d, QString(), QStringLiteral("resaltado")).background().color(), QColor(0xFF, 0xFF, 0x00));
  EXPECT_EQ(FormatoDe(d, QString(), QStringLiteral("con subrayado ondulado")).underlineStyle(),
            QTextCharFormat::WaveUnderline);
  EXPECT_NE(FormatoDe(d, QString(), QStringLiteral("con doble subrayado")).underlineStyle(),
            QTextCharFormat::NoUnderline);
  // The heading has no tab before it; the numbered paragraph keeps its label.
  EXPECT_EQ(d->begin().text(), QStringLiteral("Resultados del aforo"));
  EXPECT_FALSE(d->find(QStringLiteral("1.\tPrimer paso numerado.")).isNull());
  Cerrar(padre);
}

TEST(Reporte, AbiWordsFontsKeepTheirPitchAndAReportAtTheEndOfALibreOfficeDocumentIsFixedPitch) {
  pruebas::RegistroMensajes mensajes;
  frmPadre* padre = PadreLimpio();
  Abrir(padre, Fijo("abiword_fuentes.rtf"));
  const QTextDocument* d = Texto(padre)->document();
  const auto info = [&d](const QString& texto) { return FuenteDibujada(d, texto); };
  // AbiWord names every font \fnil\fprq0, which says nothing of its kind.
  EXPECT_FALSE(info(QStringLiteral("Texto en Calibri")).fixedPitch());
  EXPECT_FALSE(info(QStringLiteral("Texto en Cambria")).fixedPitch());
  EXPECT_FALSE(info(QStringLiteral("Texto en Verdana")).fixedPitch());
  EXPECT_TRUE(info(QStringLiteral("Texto en Courier New")).fixedPitch());
  // Office's fonts are drawn in their metric twins where the machine has them.
  if (QFontDatabase::families().contains(QStringLiteral("Carlito")))
    EXPECT_EQ(info(QStringLiteral("Texto en Calibri")).family(), QStringLiteral("Carlito"));
  if (QFontDatabase::families().contains(QStringLiteral("Caladea")))
    EXPECT_EQ(info(QStringLiteral("Texto en Cambria")).family(), QStringLiteral("Caladea"));

  // A font's name decides before its kind: a mislabelled Calibri (as a .docx
  // converted by LibreOffice has it) and Courier New are drawn by their
  // names; a name the machine does not know, by its kind.
  {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("fuentes.rtf"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1\\deff0{\\fonttbl{\\f0\\froman\\fprq2 Calibri;}{\\f1\\fswiss\\fprq2 Courier New;}"
            "{\\f2\\froman\\fprq2 Pluvinora Serif Desconocida;}{\\f3\\fnil Consolas;}}"
            "\\f0 Uno\\par\\f1 Dos\\par\\f2 Tres\\par\\f3 Cuatro\\par}");
    f.close();
    Abrir(padre, ruta);
    d = Texto(padre)->document();
    EXPECT_FALSE(info(QStringLiteral("Uno")).fixedPitch());
    if (QFontDatabase::families().contains(QStringLiteral("Carlito")))
      EXPECT_EQ(info(QStringLiteral("Uno")).family(), QStringLiteral("Carlito"));
    EXPECT_TRUE(info(QStringLiteral("Dos")).fixedPitch());
    QFont serif(QStringLiteral("Pluvinora Serif Desconocida"));
    serif.setStyleHint(QFont::Serif);
    EXPECT_EQ(info(QStringLiteral("Tres")).family(), QFontInfo(serif).family());
    EXPECT_TRUE(info(QStringLiteral("Cuatro")).fixedPitch());
  }

  // A screen's report at the end of a LibreOffice document, whose caret is
  // in Calibri: the report's lines are in the reports' fixed-pitch font, its
  // paragraphs in the format at the caret.
  Abrir(padre, Fijo("lo_informe.rtf"));
  QTextEdit* caja = Texto(padre);
  QTextCursor fin(caja->document());
  fin.movePosition(QTextCursor::End);
  caja->setTextCursor(fin);
  {
    ReportePantalla r(kTitulo, 2);
    r.Fila({QStringLiteral("1998"), QStringLiteral("312.5")});
  }
  const QTextDocument* informe = caja->document();
  for (const QString& t : {kTitulo, QStringLiteral("1998\t312.5")}) {
    const QTextCursor c = informe->find(t);
    ASSERT_FALSE(c.isNull()) << t.toStdString();
    EXPECT_TRUE(QFontInfo(c.charFormat().font().resolve(informe->defaultFont())).fixedPitch()) << t.toStdString();
  }
  Cerrar(padre);
}

TEST(Reporte, ALibreOfficePhotoReportWithALargeCopyOfThePhotoOpensWithinTenSeconds) {
  // The photo's WMF copy padded to some 25 MB, as LibreOffice writes a
  // report with one 650 KB photo.
  QByteArray rtf = Bytes(Fijo("lo_foto.rtf"));
  const qsizetype copia = rtf.indexOf("\\wmetafile8");
  ASSERT_GE(copia, 0);
  const qsizetype datos = rtf.indexOf('\n', copia);
  ASSERT_GE(datos, 0);
  QByteArray relleno;
  const QByteArray linea = QByteArray(128, '0') + "\r\n";
  while (relleno.size() < 25 * 1000 * 1000) relleno += linea;
  rtf.insert(datos + 1, relleno);
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("foto.rtf"));
  {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(rtf);
  }
  pruebas::RegistroMensajes mensajes;
  frmPadre* padre = PadreLimpio();
  QElapsedTimer reloj;
  reloj.start();
  Abrir(padre, ruta);
  EXPECT_LT(reloj.elapsed(), 10000);
  EXPECT_TRUE(mensajes.mensajes.empty());
  RevisarAjeno(Texto(padre)->document(), DocumentosAjenos()[3]);
  Cerrar(padre);
}

TEST(Reporte, CopiedAndPastedPicturesComeBackWithTheirPixelsAndSize) {
  pruebas::RegistroMensajes mensajes;
  frmPadre* padre = PadreLimpio();
  const DocumentoAjeno& c = DocumentosAjenos()[2];  // AbiWord: a picture and two page breaks
  Abrir(padre, Fijo(c.archivo));
  Texto(padre)->selectAll();
  Accion(padre, "mnuEditCopy")->trigger();
  Accion(padre, "mnuFileNew")->trigger();
  Accion(padre, "mnuEditPaste")->trigger();
  RevisarAjeno(Texto(padre)->document(), c);
  EXPECT_TRUE(mensajes.mensajes.empty());
  Cerrar(padre);
}

TEST(Reporte, ACroppedPictureShowsItsCutPartAndKeepsItsCuts) {
  // The 60 x 40 figure at 900 x 600 twips with its left third cut off
  // (300 twips, 20 pixels): what is drawn is its 40 x 40 right part, at
  // 600 x 600 twips, and a save writes the cut back.
  const QByteArray png = Bytes(Fijo("figura.png"));
  ASSERT_FALSE(png.isEmpty());
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("recorte.rtf"));
  {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1 Figura:{\\pict\\pngblip\\picwgoal900\\pichgoal600\\piccropl300 " + png.toHex() + "}\\par}");
  }
  pruebas::RegistroMensajes mensajes;
  frmPadre* padre = PadreLimpio();
  Abrir(padre, ruta);
  const QTextDocument* d = Texto(padre)->document();
  const auto im = Imagenes(d);
  ASSERT_EQ(im.size(), 1u);
  const QImage original(Fijo("figura.png"));
  EXPECT_EQ(im[0].first.convertToFormat(QImage::Format_RGB32),
            original.copy(20, 0, 40, 40).convertToFormat(QImage::Format_RGB32));
  EXPECT_NEAR(im[0].second.width(), TwipsADocumento(600), 1e-9);
  EXPECT_NEAR(im[0].second.height(), TwipsADocumento(600), 1e-9);
  const QByteArray escrito = RtfDeDocumento(*d);
  // Written at half scale, its size and cut doubled, so that LibreOffice
  // (which applies cuts only with a scale) shows it at 600 x 600 twips:
  // (1800 - 600) x 50 % by 1200 x 50 %.
  EXPECT_TRUE(escrito.contains("\\picwgoal1800\\pichgoal1200\\picscalex50\\picscaley50\\piccropl600"))
      << escrito.left(200).toStdString();
  EXPECT_GE(BytesRtf(MedirDocumento(*d)), escrito.size());
}

namespace {

// An RTF file of these pictures (JPEG or PNG bytes), each in its paragraph
// with the words before it.
QByteArray ArchivoDeImagenes(const std::vector<QByteArray>& imagenes, const QByteArray& palabras = {}) {
  QByteArray s = "{\\rtf1\\ansi Fotos del aforo:\\par ";
  for (const QByteArray& im : imagenes)
    s += "{\\pict" + QByteArray(im.startsWith("\x89PNG") ? "\\pngblip" : "\\jpegblip") + palabras + "\r\n" +
         im.toHex() + "}\\par ";
  return s + "}";
}

QString Escribir(const QTemporaryDir& dir, const char* nombre, const QByteArray& bytes) {
  const QString ruta = dir.filePath(QString::fromLatin1(nombre));
  QFile f(ruta);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  return ruta;
}

// The fixture's photo grown to `bytes` bytes by comment segments after its
// start, as a camera's photo carries its data: it still decodes.
QByteArray FotoDe(qsizetype bytes) {
  const QByteArray jpg = Bytes(Fijo("foto.jpg"));
  QByteArray r = jpg.left(2);
  qsizetype falta = bytes - jpg.size();
  while (falta >= 4) {
    qsizetype segmento = std::min<qsizetype>(falta, 60000);
    if (falta - segmento > 0 && falta - segmento < 4) segmento -= 4;
    const qsizetype largo = segmento - 2;
    r += "\xFF\xFE";
    r.append(static_cast<char>(largo >> 8));
    r.append(static_cast<char>(largo & 0xFF));
    r.append(largo - 2, 'c');
    falta -= segmento;
  }
  return r + jpg.mid(2);
}

bool Gris(const QImage& im) { return im.size() == QSize(1, 1); }

}  // namespace

TEST(Reporte, TwelveMegabytesOfPhotosOpenPrintAndSaveAndPicturesPastTheirBoundAreNamed) {
  // Three photos of 4 MB: 24 MB as hexadecimal text, once refused as over
  // 8 MB. Their bytes are within the pictures' 32 MB.
  QTemporaryDir dir;
  const QByteArray foto = FotoDe(4 * 1024 * 1024);
  ASSERT_EQ(foto.size(), 4 * 1024 * 1024);
  const QString ruta = Escribir(dir, "fotos.rtf", ArchivoDeImagenes({foto, foto, foto}, "\\picwgoal4800\\pichgoal3600"));
  pruebas::RegistroMensajes mensajes;
  frmPadre* padre = PadreLimpio();
  Abrir(padre, ruta);
  EXPECT_TRUE(mensajes.mensajes.empty()) << (mensajes.mensajes.empty() ? "" : mensajes.mensajes[0].texto.toStdString());
  const auto im = Imagenes(Texto(padre)->document());
  ASSERT_EQ(im.size(), 3u);
  for (const auto& [imagen, formato] : im) EXPECT_FALSE(Gris(imagen));
  QString salida = dir.filePath(QStringLiteral("fotos.pdf"));
  ImprimirEnPdf(salida);
  FijarManejadorImpresion([&](QPrinter&, const PeticionImpresion&, bool&) { return true; });
  Accion(padre, "mnuFilePrint")->trigger();
  FijarManejadorImpresion({});
  FijarProveedorImpresora({});
  EXPECT_TRUE(Bytes(salida).contains("/Subtype /Image"));
  const QString copia = dir.filePath(QStringLiteral("copia.rtf"));
  {
    pruebas::RespuestasDialogo respuestas({copia});
    Accion(padre, "mnuFileSaveAs")->trigger();
  }
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_TRUE(Bytes(copia).contains(foto.toHex().left(128)));
  Accion(padre, "mnuFileNew")->trigger();
  Abrir(padre, copia);
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(Imagenes(Texto(padre)->document()).size(), 3u);

  // Twelve: 48 MB of pictures, refused naming them and their bound; the
  // document open stays as it was.
  const QString muchas = Escribir(dir, "muchas.rtf", ArchivoDeImagenes(std::vector<QByteArray>(12, foto)));
  Abrir(padre, muchas);
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_TRUE(mensajes.mensajes[0].texto.contains(QString::fromUtf8(
      "(las imágenes del archivo suman 48 MB; la ventana de reportes admite hasta 32 MB)")))
      << mensajes.mensajes[0].texto.toStdString();
  EXPECT_EQ(Imagenes(Texto(padre)->document()).size(), 3u);
  Cerrar(padre);
}

TEST(Reporte, HostilePicturesAreDecodedWithinTheDocumentsBound) {
  QTemporaryDir dir;
  // A JPEG whose frame says 5600 x 5600 (its data cut short: the decoder
  // draws the rest grey), its frame hidden behind one of 8 x 8 in an APP1
  // segment that a stuffed zero (FF 00) seems to point at.
  QImage pequena(16, 16, QImage::Format_RGB32);
  pequena.fill(Qt::darkGreen);
  QByteArray jpg;
  {
    QBuffer b(&jpg);
    b.open(QIODevice::WriteOnly);
    ASSERT_TRUE(pequena.save(&b, "JPEG"));
  }
  const qsizetype sof = jpg.indexOf("\xFF\xC0");
  ASSERT_GT(sof, 0);
  for (int k : {5, 7}) {
    jpg[sof + k] = static_cast<char>(5600 >> 8);
    jpg[sof + k + 1] = static_cast<char>(5600 & 0xFF);
  }
  const QByteArray sof8("\xFF\xC0\x00\x11\x08\x00\x08\x00\x08\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 19);
  const QByteArray oculto = jpg.left(2) + QByteArray("\xFF\x00\x00\x06", 4) + QByteArray("\xFF\xE1\x00\x15", 4) + sof8 +
                            jpg.mid(2);
  {
    QBuffer b;
    b.setData(oculto);
    QImageReader lector(&b, "jpeg");
    ASSERT_EQ(lector.size(), QSize(5600, 5600));
  }
  // Twenty of them, each its own (a byte of its APP1 segment differs), at
  // the widest size a page shows: an 83 KB file; and twenty more to paste.
  std::vector<QByteArray> ocultas, pegadas;
  for (int k = 0; k < 40; ++k) {
    QByteArray o = oculto;
    o[10 + 18] = static_cast<char>(k);
    (k < 20 ? ocultas : pegadas).push_back(o);
  }
  const QByteArray palabras = "\\picwgoal31680\\pichgoal31680";
  const QString ruta = Escribir(dir, "ocultas.rtf", ArchivoDeImagenes(ocultas, palabras));
  pruebas::RegistroMensajes mensajes;
  frmPadre* padre = PadreLimpio();
  ReiniciarPicoMemoria();
  const double antes = PicoMemoriaMb();
  Abrir(padre, ruta);
  const double pico = PicoMemoriaMb();
  EXPECT_TRUE(mensajes.mensajes.empty());
  const auto im = Imagenes(Texto(padre)->document());
  ASSERT_EQ(im.size(), 20u);
  // Each costs 5600 x 5600 x 4 bytes (125 MB) of the 512 MB: four are drawn,
  // the rest are grey boxes of their size.
  int dibujadas = 0;
  for (const auto& [imagen, formato] : im) {
    dibujadas += !Gris(imagen);
    EXPECT_NEAR(formato.width(), TwipsADocumento(31680), 1e-6);
  }
  EXPECT_EQ(dibujadas, 4);
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_LT(pico - antes, 1024.0) << pico << " MB";
#endif
  (void)antes;
  (void)pico;
  // The bound is the document's: twenty more pasted into it are all grey.
  auto* mime = new QMimeData;
  mime->setData(QStringLiteral("text/rtf"), ArchivoDeImagenes(pegadas, palabras));
  QApplication::clipboard()->setMimeData(mime);
  QTextCursor fin(Texto(padre)->document());
  fin.movePosition(QTextCursor::End);
  Texto(padre)->setTextCursor(fin);
  Accion(padre, "mnuEditPaste")->trigger();
  const auto todas = Imagenes(Texto(padre)->document());
  EXPECT_EQ(todas.size(), 40u);
  EXPECT_EQ(std::count_if(todas.begin(), todas.end(), [](const auto& i) { return !Gris(i.first); }), 4);
  // What is left of the 512 MB (536 870 912 - 4 x 125 440 000 bytes, some
  // 35 MB) takes a PNG of 2500 x 2500 at 8 bits a channel (25 MB), not one
  // at 16 bits with alpha, 8 bytes a pixel (50 MB).
  std::vector<QByteArray> pngs;
  for (const QImage::Format formato : {QImage::Format_RGBA64, QImage::Format_ARGB32}) {
    QImage p(2500, 2500, formato);
    p.fill(QColor(20, 90, 160, 200));
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    ASSERT_TRUE(p.save(&b, "PNG"));
    pngs.push_back(png);
  }
  for (const QByteArray& png : pngs) {
    auto* m = new QMimeData;
    m->setData(QStringLiteral("text/rtf"), ArchivoDeImagenes({png}, "\\picwgoal1440\\pichgoal1440"));
    QApplication::clipboard()->setMimeData(m);
    Accion(padre, "mnuEditPaste")->trigger();
  }
  const auto conPng = Imagenes(Texto(padre)->document());
  ASSERT_EQ(conPng.size(), 42u);
  EXPECT_TRUE(Gris(conPng[40].first));
  EXPECT_FALSE(Gris(conPng[41].first));
  EXPECT_TRUE(mensajes.mensajes.empty());
  Cerrar(padre);

  // A JPEG with padding bytes before a marker (Qt and LibreOffice draw it)
  // is drawn, not named as a picture the window cannot show.
  const QByteArray foto = Bytes(Fijo("foto.jpg"));
  const QByteArray relleno = foto.left(2) + QByteArray("\x00\x12\x34", 3) + foto.mid(2);
  padre = PadreLimpio();
  Abrir(padre, Escribir(dir, "relleno.rtf", ArchivoDeImagenes({relleno})));
  EXPECT_TRUE(mensajes.mensajes.empty());
  const auto r = Imagenes(Texto(padre)->document());
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].first.size(), QSize(80, 60));
  Cerrar(padre);

  // A picture nested in more groups than the reader follows is named.
  const QByteArray hondo = "{\\rtf1 a" + QByteArray(5000, '{') + "{\\pict\\pngblip " + Bytes(Fijo("figura.png")).toHex() +
                           "}" + QByteArray(5000, '}') + "b}";
  padre = PadreLimpio();
  Abrir(padre, Escribir(dir, "hondo.rtf", hondo));
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_TRUE(mensajes.mensajes[0].texto.contains(QString::fromUtf8("imágenes dentro de más de 4 096 grupos anidados")))
      << mensajes.mensajes[0].texto.toStdString();
  EXPECT_EQ(Texto(padre)->toPlainText(), QStringLiteral("ab"));
  Cerrar(padre);
}

TEST(Reporte, APictureWithAMarginIsDrawnAtItsSizeWithTheMarginBlank) {
  // The 60 x 40 figure at 900 x 600 twips with a margin of 300 twips on its
  // left and 120 below: shown 1200 x 720, the figure in its right 900 x 600
  // part, unstretched, the rest blank.
  QTemporaryDir dir;
  const QByteArray png = Bytes(Fijo("figura.png"));
  const QString ruta =
      Escribir(dir, "margen.rtf", ArchivoDeImagenes({png}, "\\picwgoal900\\pichgoal600\\piccropl-300\\piccropb-120"));
  pruebas::RegistroMensajes mensajes;
  frmPadre* padre = PadreLimpio();
  Abrir(padre, ruta);
  const auto im = Imagenes(Texto(padre)->document());
  ASSERT_EQ(im.size(), 1u);
  EXPECT_NEAR(im[0].second.width(), TwipsADocumento(1200), 1e-9);
  EXPECT_NEAR(im[0].second.height(), TwipsADocumento(720), 1e-9);
  const QImage dibujo = im[0].first.convertToFormat(QImage::Format_ARGB32);
  // As wide for its height as the shown box: 1200 / 720.
  ASSERT_GT(dibujo.width(), 1);
  EXPECT_NEAR(dibujo.width() / static_cast<double>(dibujo.height()), 1200.0 / 720.0, 0.02);
  const QImage original = QImage(Fijo("figura.png")).convertToFormat(QImage::Format_ARGB32);
  const double px = dibujo.width() / 1200.0;  // pixels a twip
  const auto en = [&](double x, double y) { return dibujo.pixel(int(x * px), int(y * px)); };
  // The margins are blank.
  EXPECT_EQ(qAlpha(en(150, 300)), 0);
  EXPECT_EQ(qAlpha(en(600, 660)), 0);
  // The figure: its pixel (x, y) at twips 300 + 15x, 15y, each 15 twips.
  for (const auto& [x, y] : {std::pair{5, 5}, {30, 20}, {55, 35}}) {
    const QRgb o = original.pixel(x, y), d = en(300 + 15 * x + 7.5, 15 * y + 7.5);
    EXPECT_EQ(qAlpha(d), 255);
    EXPECT_NEAR(qRed(d), qRed(o), 40) << x << "," << y;
    EXPECT_NEAR(qGreen(d), qGreen(o), 40) << x << "," << y;
    EXPECT_NEAR(qBlue(d), qBlue(o), 40) << x << "," << y;
  }
  Cerrar(padre);
}

namespace {

// The content streams of a PDF file, inflated.
QByteArray ContenidoPdf(const QByteArray& pdf) {
  QByteArray r;
  qsizetype desde = 0;
  while ((desde = pdf.indexOf(">>\nstream\n", desde)) >= 0) {
    desde += 10;
    const qsizetype fin = pdf.indexOf("endstream", desde);
    if (fin < 0) break;
    const QByteArray datos = pdf.mid(desde, fin - desde);
    const QByteArray cabecera = pdf.mid(std::max<qsizetype>(0, desde - 200), 200);
    if (cabecera.contains("/Image")) continue;
    if (cabecera.contains("/FlateDecode")) {
      // zlib data, as qUncompress takes it after a length hint.
      QByteArray conLargo(4, '\0');
      conLargo[0] = 0x00;
      conLargo[1] = 0x10;  // a hint of 1 MB; it grows as needed
      r += qUncompress(conLargo + datos);
    } else {
      r += datos;
    }
    desde = fin;
  }
  return r;
}

}  // namespace

TEST(Reporte, APictureWiderThanThePageIsPrintedWhole) {
  // 20 inches by 1: printed at the width of the page less its margins, its
  // height in proportion (1 to 20), not cut at the page's edge.
  QTemporaryDir dir;
  const QByteArray png = Bytes(Fijo("figura.png"));
  const QString ruta = Escribir(dir, "ancha.rtf", ArchivoDeImagenes({png}, "\\picwgoal28800\\pichgoal1440"));
  pruebas::RegistroMensajes mensajes;
  frmPadre* padre = PadreLimpio();
  Abrir(padre, ruta);
  const QString salida = dir.filePath(QStringLiteral("ancha.pdf"));
  ImprimirEnPdf(salida);
  FijarManejadorImpresion([&](QPrinter&, const PeticionImpresion&, bool&) { return true; });
  Accion(padre, "mnuFilePrint")->trigger();
  FijarManejadorImpresion({});
  FijarProveedorImpresora({});
  const QString contenido = QString::fromLatin1(ContenidoPdf(Bytes(salida)));
  // The page's drawing area (the clip path drawn first), and where the
  // picture goes: its scale and place, then its pixels.
  const auto pagina = QRegularExpression(QStringLiteral("0 0 m\\s+([\\d.]+) 0 l")).match(contenido);
  const auto imagen = QRegularExpression(QStringLiteral("([\\d.]+) 0 0 ([\\d.]+) ([\\d.]+) ([\\d.]+) cm\\s+(\\d+) 0 0 "
                                                        "-(\\d+) 0 \\d+ cm /Im"))
                          .match(contenido);
  ASSERT_TRUE(pagina.hasMatch()) << contenido.left(400).toStdString();
  ASSERT_TRUE(imagen.hasMatch()) << contenido.toStdString();
  const double ancho = pagina.captured(1).toDouble();
  const double w = imagen.captured(1).toDouble() * imagen.captured(5).toDouble();
  const double h = imagen.captured(2).toDouble() * imagen.captured(6).toDouble();
  const double x = imagen.captured(3).toDouble();
  EXPECT_GT(x, 0);
  EXPECT_LE(x + w, ancho - x + 0.002 * ancho) << x << " " << w << " " << ancho;
  EXPECT_GT(w, 0.95 * (ancho - 2 * x));
  EXPECT_NEAR(h / w, 1440.0 / 28800.0, 0.002);
  Cerrar(padre);
}

// Not a timed test: run with --gtest_also_run_disabled_tests to print how
// long documents of camera photos (4000 x 3000 pixels, some 3.5 MB each) take
// to open, draw, print and save: 12 MB of them, and the pictures' bound.
TEST(Reporte, DISABLED_TiempoFotos) {
  QTemporaryDir dir;
  // A photo-like picture: smooth light with fine grain, which JPEG keeps
  // at about the size of a camera's photo.
  QImage base(4000, 3000, QImage::Format_RGB32);
  std::uint32_t semilla = 12345;
  for (int y = 0; y < base.height(); ++y) {
    auto* fila = reinterpret_cast<QRgb*>(base.scanLine(y));
    for (int x = 0; x < base.width(); ++x) {
      semilla = semilla * 1664525u + 1013904223u;
      const int ruido = static_cast<int>((semilla >> 24) % 48) - 24;
      fila[x] = qRgb(std::clamp(x / 16 + ruido, 0, 255), std::clamp(y / 12 + ruido, 0, 255),
                     std::clamp(128 + ruido + (x ^ y) % 32, 0, 255));
    }
  }
  QByteArray jpg;
  {
    QBuffer b(&jpg);
    b.open(QIODevice::WriteOnly);
    ASSERT_TRUE(base.save(&b, "JPEG", 85));
  }
  std::printf("foto de 4000 x 3000: %.2f MB\n", jpg.size() / 1048576.0);
  FijarManejadorImpresion([&](QPrinter&, const PeticionImpresion&, bool&) { return true; });
  for (const double megas : {12.5, static_cast<double>(kMegabytesImagenesRtf)}) {
    // Each photo its own (a comment segment after its start says which).
    std::vector<QByteArray> fotos;
    qsizetype total = 0;
    while (true) {
      QByteArray f = jpg.left(2) + QByteArray("\xFF\xFE\x00\x04", 4) + QByteArray(1, static_cast<char>(fotos.size())) +
                     QByteArray(1, 'x') + jpg.mid(2);
      if (total + f.size() > megas * 1048576.0) break;
      total += f.size();
      fotos.push_back(f);
    }
    const QString ruta = Escribir(dir, "fotos.rtf", ArchivoDeImagenes(fotos, "\\picwgoal9000\\pichgoal6750"));
    pruebas::RegistroMensajes mensajes;
    frmPadre* padre = PadreLimpio();
    padre->resize(1366, 768);
    QElapsedTimer reloj;
    reloj.start();
    const std::clock_t cpu = std::clock();  // the process's processor time, apart from the machine's load
    Abrir(padre, ruta);
    const qint64 abrir = reloj.restart();
    QTextEdit* caja = Texto(padre);
    caja->document()->documentLayout()->documentSize();  // laid out whole
    caja->viewport()->grab();
    const qint64 dibujar = reloj.restart();
    const QString pdf = dir.filePath(QStringLiteral("fotos.pdf"));  // the printer takes it by reference
    ImprimirEnPdf(pdf);
    Accion(padre, "mnuFilePrint")->trigger();
    const qint64 imprimir = reloj.restart();
    {
      pruebas::RespuestasDialogo respuestas({dir.filePath(QStringLiteral("copia.rtf"))});
      Accion(padre, "mnuFileSaveAs")->trigger();
    }
    const qint64 guardar = reloj.restart();
    const auto im = Imagenes(caja->document());
    const auto dibujadas = std::count_if(im.begin(), im.end(), [](const auto& i) { return !Gris(i.first); });
    std::printf("%2zu fotos (%.1f MB): abiertas en %lld ms (%lld dibujadas), compuestas y mostradas en %lld ms, "
                "impresas en %lld ms, guardadas en %lld ms; total %.2f s (%.2f s de procesador); %zu mensajes, "
                "pico %.0f MB\n",
                fotos.size(), total / 1048576.0, static_cast<long long>(abrir), static_cast<long long>(dibujadas),
                static_cast<long long>(dibujar), static_cast<long long>(imprimir), static_cast<long long>(guardar),
                (abrir + dibujar + imprimir + guardar) / 1000.0, double(std::clock() - cpu) / CLOCKS_PER_SEC,
                mensajes.mensajes.size(), PicoMemoriaMb());
    std::fflush(stdout);
    Cerrar(padre);
  }
  FijarManejadorImpresion({});
  FijarProveedorImpresora({});
}
