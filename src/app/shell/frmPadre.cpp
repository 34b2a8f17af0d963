#include "app/shell/frmPadre.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <QSettings>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <cmath>

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/plataforma/RtfQt.h"
#include "app/shell/frmDocumento.h"
#include "app/plataforma/Iconos.h"
#include "app/plataforma/Impresion.h"
#include "core/grid/TextoNumero.h"
#include "app/plataforma/Dialogos.h"
#include "app/plataforma/Mensajes.h"
#include "app/plataforma/Twips.h"
#include "app/plataforma/Ventanas.h"

namespace pluvi {
namespace {

QPointer<frmPadre>& Instancia() {
  static QPointer<frmPadre> w;
  return w;
}

// Lives for the whole run: closing the window does not reset it.
int& Contador() {
  static int n = 0;
  return n;
}

const char* const kSeccion = "Settings";

// A stored placement value in twips; a missing value, or one that is not a
// number or lies far outside any screen, gives the default.
int LeerTwips(const QSettings& s, const char* clave, int defecto) {
  const QVariant v = s.value(QString::fromLatin1(clave));
  if (!v.isValid()) return defecto;
  const std::string texto = v.toString().toStdString();
  if (!EsNumeroCompleto(texto)) return defecto;
  const std::optional<double> x = LeerNumero(texto);
  if (!x || !std::isfinite(*x) || std::fabs(*x) > 1.0e7) return defecto;
  return static_cast<int>(std::lround(static_cast<float>(*x)));
}

}  // namespace

frmPadre::frmPadre() : QMainWindow(nullptr) {
  setObjectName("frmPadre");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Guardar datos"));
  setWindowIcon(IconoDibujado(QStringLiteral("reporte")));

  area_ = new QMdiArea(this);
  area_->setObjectName("mdiArea");
  area_->setBackground(palette().brush(QPalette::Dark));
  setCentralWidget(area_);

  // Menus.
  auto menu = [this](const char* nombre, const QString& texto) {
    QMenu* m = menuBar()->addMenu(texto);
    m->setObjectName(nombre);
    m->menuAction()->setObjectName(nombre);
    return m;
  };
  auto accion = [this](QMenu* m, const char* nombre, const QString& texto, const QKeySequence& atajo,
                       void (frmPadre::*manejador)()) {
    QAction* a = m->addAction(texto);
    a->setObjectName(nombre);
    if (!atajo.isEmpty()) a->setShortcut(atajo);
    connect(a, &QAction::triggered, this, manejador);
    return a;
  };
  auto raya = [](QMenu* m, const char* nombre) { m->addSeparator()->setObjectName(nombre); };

  QMenu* archivo = menu("mnuFile", QStringLiteral("&Archivo"));
  accion(archivo, "mnuFileNew", QStringLiteral("&Nuevo"), QKeySequence(Qt::CTRL | Qt::Key_N), &frmPadre::nuevodoc);
  accion(archivo, "mnuFileOpen", QStringLiteral("A&brir..."), QKeySequence(Qt::CTRL | Qt::Key_O), &frmPadre::Abrir);
  raya(archivo, "mnuFileBar0");
  accion(archivo, "mnuFileSave", QStringLiteral("&Guardar"), {}, &frmPadre::Guardar);
  accion(archivo, "mnuFileSaveAs", QStringLiteral("Guardar &como ..."), {}, &frmPadre::GuardarComo);
  raya(archivo, "mnuFileBar1");
  accion(archivo, "mnuFilePrint", QStringLiteral("I&mprimir..."), {}, &frmPadre::Imprimir);
  raya(archivo, "mnuFileBar4");
  QAction* salir = archivo->addAction(QStringLiteral("&Salir"));
  salir->setObjectName("mnuFileExit");
  connect(salir, &QAction::triggered, this, &QWidget::close);

  QMenu* edicion = menu("mnuEdit", QStringLiteral("&Edición"));
  accion(edicion, "mnuEditCut", QStringLiteral("Cor&tar"), QKeySequence(Qt::CTRL | Qt::Key_X), &frmPadre::Cortar);
  accion(edicion, "mnuEditCopy", QStringLiteral("&Copiar"), QKeySequence(Qt::CTRL | Qt::Key_C), &frmPadre::Copiar);
  accion(edicion, "mnuEditPaste", QStringLiteral("&Pegar"), QKeySequence(Qt::CTRL | Qt::Key_V), &frmPadre::Pegar);

  // Status bar: "Estado", the date and the time of day.
  QStatusBar* barra = statusBar();
  barra->setObjectName("sbStatusBar");
  auto* estado = new QLabel(QStringLiteral("Estado"), barra);
  estado->setObjectName("sbEstado");
  fecha_ = new QLabel(barra);
  fecha_->setObjectName("sbFecha");
  hora_ = new QLabel(barra);
  hora_->setObjectName("sbHora");
  barra->addWidget(estado, 1);
  barra->addPermanentWidget(fecha_);
  barra->addPermanentWidget(hora_);
  ActualizarReloj();
  auto* reloj = new QTimer(this);
  connect(reloj, &QTimer::timeout, this, &frmPadre::ActualizarReloj);
  reloj->start(1000);

  resize(TwipsAPixeles(4680, this), TwipsAPixeles(3195, this));
  CargarPosicion();
}

void frmPadre::ActualizarReloj() {
  fecha_->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
  hora_->setText(QTime::currentTime().toString(QStringLiteral("HH:mm")));
}

namespace {
const char* const kClaves[4] = {"MainLeft", "MainTop", "MainWidth", "MainHeight"};
constexpr int kDefectos[4] = {1000, 1000, 6500, 6500};
}  // namespace

void frmPadre::CargarPosicion() {
  QSettings s;
  s.beginGroup(QString::fromLatin1(kSeccion));
  for (int k = 0; k < 4; ++k) {
    twipsLeidos_[k] = LeerTwips(s, kClaves[k], kDefectos[k]);
    pixelesFijados_[k] = TwipsAPixeles(twipsLeidos_[k], this);
  }
  move(pixelesFijados_[0], pixelesFijados_[1]);
  resize(pixelesFijados_[2], pixelesFijados_[3]);
}

void frmPadre::GuardarPosicion() {
  QSettings s;
  s.beginGroup(QString::fromLatin1(kSeccion));
  // A maximised window stores the maximised frame; position and size are
  // the ones the next load gives back to move() and resize().
  const int pixeles[4] = {x(), y(), width(), height()};
  for (int k = 0; k < 4; ++k) {
    const int twips = pixeles[k] == pixelesFijados_[k] ? twipsLeidos_[k] : PixelesATwips(pixeles[k], this);
    s.setValue(QString::fromLatin1(kClaves[k]),
               QString::fromStdString(TextoNumero(static_cast<double>(twips), Precision::Simple)));
  }
  s.sync();
}

void frmPadre::closeEvent(QCloseEvent* e) {
  if (!isMinimized()) GuardarPosicion();
  QMainWindow::closeEvent(e);
}

int frmPadre::ContadorDocumentos() { return Contador(); }

void frmPadre::nuevodoc() {
  ++Contador();
  auto* doc = new frmDocumento();
  doc->setWindowTitle(QStringLiteral("Documento ") + QString::number(Contador()));
  area_->addSubWindow(doc);
  doc->showMaximized();
  area_->setActiveSubWindow(doc);
  doc->rtfText()->setFocus();
}

frmDocumento* frmPadre::DocumentoActivo() const {
  return qobject_cast<frmDocumento*>(area_->currentSubWindow());
}

frmPadre* frmPadre::Mostrar() {
  auto& w = Instancia();
  const bool nueva = !w;
  if (nueva) w = new frmPadre();
  TraerAlFrente(w);
  if (nueva) w->nuevodoc();
  return w;
}

frmPadre* frmPadre::Abierta() { return Instancia().data(); }

namespace {
const QString kFiltro = QStringLiteral("Archivos (*.RTF *.rtf)");
const QString kFiltroComo = QStringLiteral("Archivos RTF(*.RTF *.rtf)");
// A name typed without an extension gets this one, so the open dialog finds it.
const QString kExtension = QStringLiteral(".RTF");
// The failure boxes carry no icon.
void ErrorArchivo(const QString& texto, const QString& ruta) {
  MostrarMensaje(texto + ruta, QStringLiteral("Mensaje de error"), QMessageBox::NoIcon);
}
}  // namespace

namespace {
// Opens the file for reading only when it is a regular file (after following
// links): a named pipe would wait for a writer, and a device or socket never
// end. The check and the reading use the same open file, which the check
// opens without waiting. Null when it cannot be opened or is not a file.
std::unique_ptr<QFile> AbrirArchivoComun(const QString& ruta, bool& comun) {
  comun = true;
  const QByteArray nombre = QFile::encodeName(ruta);
  const int fd = ::open(nombre.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    comun = false;
    ::close(fd);
    return nullptr;
  }
  auto f = std::make_unique<QFile>();
  if (!f->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return nullptr;
  }
  return f;
}
}  // namespace

void frmPadre::Abrir() {
  if (!DocumentoActivo()) nuevodoc();
  QPointer<frmDocumento> doc = DocumentoActivo();
  const QString ruta = ElegirArchivo({TipoDialogo::Abrir, QStringLiteral("Abrir"), kFiltro, {}});
  if (ruta.isEmpty() || !doc) return;
  const QString error = QStringLiteral("Error desconocido al abrir el archivo ");
  // Every refusal comes before the document is touched: it keeps its text.
  long long imagenes = 0;  // the bytes of the file's pictures
  const auto demasiado = [&](ExcesoRtf e) {
    MostrarMensaje(QStringLiteral("El archivo ") + ruta +
                       QStringLiteral(" es demasiado grande para la ventana de reportes (") +
                       MotivoExceso(e, imagenes) + QStringLiteral(")"),
                   QStringLiteral("Mensaje de error"), QMessageBox::NoIcon);
  };
  bool comun = true;
  const std::unique_ptr<QFile> f = AbrirArchivoComun(ruta, comun);
  if (!comun) {
    MostrarMensaje(QStringLiteral("No se puede abrir ") + ruta +
                       QString::fromUtf8(": no es un archivo común (es una carpeta, una tubería, un socket o un dispositivo)"),
                   QStringLiteral("Mensaje de error"), QMessageBox::NoIcon);
    return;
  }
  if (!f) {
    ErrorArchivo(error, ruta);
    return;
  }
  if (f->size() > kBytesArchivoRtf) {
    demasiado(ExcesoRtf::Archivo);
    return;
  }
  // A file that grew since is cut at the limit and refused.
  const QByteArray bytes = f->read(kBytesArchivoRtf + 1);
  if (f->error() != QFileDevice::NoError) {
    ErrorArchivo(error, ruta);
    return;
  }
  std::optional<DocumentoRtf> d;
  const ExcesoRtf exceso =
      RevisarArchivoRtf(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), d, &imagenes);
  if (exceso != ExcesoRtf::Ninguno) {
    demasiado(exceso);
    return;
  }
  if (!d) {
    ErrorArchivo(error, ruta);  // not rich text
    return;
  }
  // The document is measured again once built, as Qt holds it.
  if (const ExcesoRtf e = doc->rtfText()->Cargar(*d); e != ExcesoRtf::Ninguno) {
    demasiado(e);
    return;
  }
  doc->setWindowTitle(QFileInfo(ruta).absoluteFilePath());
  // What the window left out is named once, now, before any save.
  doc->PonerOmitidos(d->omitidos);
  if (d->omitidos)
    MostrarMensaje(AvisoOmitidos(QStringLiteral("El archivo ") + ruta, d->omitidos), QStringLiteral("Guardar datos"),
                   QMessageBox::Information);
}

void frmPadre::Guardar() {
  frmDocumento* doc = DocumentoActivo();
  if (!doc) return;
  QString ruta = doc->windowTitle();
  // A caption "Documento n" means the document has no file yet.
  if (ruta.left(8) == QStringLiteral("Document")) {
    ruta = ElegirArchivo({TipoDialogo::Guardar, QStringLiteral("Guardar"), kFiltro, {}, kExtension});
    if (ruta.isEmpty()) return;
  } else if (doc->Omitidos()) {
    // Writing over the file opened would drop what the window left out of it.
    Mensaje m;
    m.texto = QStringLiteral("El archivo ") + ruta + QStringLiteral(" tiene ") + ListaOmitidos(doc->Omitidos()) +
              QString::fromUtf8(", que la ventana de reportes no guarda: si lo guarda, los perderá. "
                                "¿Guardarlo de todos modos?");
    m.titulo = QStringLiteral("Guardar datos");
    m.icono = QMessageBox::Warning;
    m.botones = QMessageBox::Yes | QMessageBox::No;
    if (MostrarMensaje(m) != QMessageBox::Yes) return;
  }
  if (Escribir(doc, ruta) && ruta == doc->windowTitle()) doc->PonerOmitidos(0);
}

void frmPadre::GuardarComo() {
  frmDocumento* doc = DocumentoActivo();
  if (!doc) return;
  const QString ruta = ElegirArchivo({TipoDialogo::Guardar, QStringLiteral("Guardar como"), kFiltroComo, {}, kExtension});
  if (ruta.isEmpty()) return;
  // The caption names the file only once the file is written; that file
  // holds all the document does.
  if (Escribir(doc, ruta)) {
    doc->setWindowTitle(QFileInfo(ruta).absoluteFilePath());
    doc->PonerOmitidos(0);
  }
}

bool frmPadre::Escribir(frmDocumento* doc, const QString& ruta) {
  const QTextDocument& texto = *doc->rtfText()->document();
  const QByteArray bytes = RtfDeDocumento(texto);
  // What is written must open again: the document gets the measure every
  // way in takes (a paste, a report, "Abrir"), the file the checks "Abrir"
  // makes, and one that would not pass them is written only if the user
  // says so (what the window took in always passes).
  {
    const MedidaRtf medida = MedirDocumento(texto);
    ExcesoRtf exceso = Exceso(medida);
    std::optional<DocumentoRtf> leido;
    if (exceso == ExcesoRtf::Ninguno)
      exceso = RevisarArchivoRtf(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), leido);
    if (exceso != ExcesoRtf::Ninguno) {
      Mensaje m;
      m.texto = QString::fromUtf8("El documento es demasiado grande para volver a abrirlo en la ventana de reportes (") +
                MotivoExceso(exceso, medida.imagenes, QStringLiteral("del documento")) +
                QString::fromUtf8("). ¿Guardarlo de todos modos?");
      m.titulo = QStringLiteral("Guardar datos");
      m.icono = QMessageBox::Warning;
      m.botones = QMessageBox::Yes | QMessageBox::No;
      if (MostrarMensaje(m) != QMessageBox::Yes) return false;
    }
  }
  QSaveFile f(ruta);
  const bool ok = f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
  if (!ok) {
    f.cancelWriting();
    ErrorArchivo(QStringLiteral("Error desconocido al salvar el archivo "), ruta);
  }
  return ok;
}

void frmPadre::Imprimir() {
  frmDocumento* doc = DocumentoActivo();
  if (!doc) return;
  const QTextCursor seleccion = doc->rtfText()->textCursor();
  const bool haySeleccion = seleccion.hasSelection();
  std::unique_ptr<QPrinter> impresora = ImpresoraPredeterminada();
  if (!impresora) impresora = std::make_unique<QPrinter>(QPrinter::HighResolution);
  bool soloSeleccion = haySeleccion;
  if (!ElegirImpresion(*impresora, {QStringLiteral("Imprimir"), haySeleccion}, soloSeleccion)) return;
  const QTextDocument* texto = doc->rtfText()->document();
  std::unique_ptr<QTextDocument> copia;
  if (soloSeleccion && haySeleccion) {
    copia = std::make_unique<QTextDocument>();
    copia->setDefaultFont(texto->defaultFont());
    copia->setDefaultTextOption(texto->defaultTextOption());
    QTextCursor(copia.get()).insertFragment(seleccion.selection());
  } else {
    copia.reset(texto->clone());
  }
  CopiarImagenes(*texto, *copia);
  AjustarImagenesAlAncho(*copia, AnchoImpresion(*impresora));
  // A printer that fails prints nothing; the document stays as it was. The
  // reports' lines keep whole on paper.
  ImprimirConLineasEnteras(*copia, *impresora, FuenteReporte());
}

void frmPadre::Cortar() {
  if (frmDocumento* d = DocumentoActivo()) d->rtfText()->cut();
}

void frmPadre::Copiar() {
  if (frmDocumento* d = DocumentoActivo()) d->rtfText()->copy();
}

void frmPadre::Pegar() {
  if (frmDocumento* d = DocumentoActivo()) d->rtfText()->paste();
}

}  // namespace pluvi
