/*
 * Builds the calculator window and links it to the engine in both directions. Button clicks, menu
 * actions and keys released on the display become calls on the engine; the engine answers by
 * drawing text through the display interface and by a callback that updates which buttons are
 * usable. The window owns the engine and the clipboard adapter, while the display is a child
 * widget that holds a plain pointer to the engine. That pointer and the callback are set once all
 * controls exist and are cleared before the engine is destroyed.
 */
#include "app/shell/frmCalculadora.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "core/grid/TextoNumero.h"
#include "app/plataforma/Iconos.h"
#include "app/plataforma/Mensajes.h"
#include "app/plataforma/Twips.h"
#include "core/shell/BBCalc.h"
#include "app/plataforma/Ventanas.h"

namespace pluvi {

// The display box: the engine draws its text here and the keys released
// while it has the focus go to the engine.
class PicDisplayCalc : public QFrame, public DisplayCalc {
 public:
  PicDisplayCalc(QWidget* parent) : QFrame(parent) {
    setObjectName("PicDisplay");
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Key events reach a widget only while it has the focus, so the box must accept it by click
    // and by Tab.
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    setAutoFillBackground(true);
  }
  // The engine is not owned. Null is allowed and makes the box ignore keys, which is its state
  // before the window finishes building and while it is being destroyed.
  void FijarMotor(BBCalc* motor) { motor_ = motor; }

  // Keeps the text and asks for a repaint, which happens later in paintEvent, so several calls in
  // a row may cost one painting. The text is also published as the property "texto", readable
  // without knowing this class.
  void Dibujar(const std::string& texto) override {
    texto_ = QString::fromStdString(texto);
    setProperty("texto", texto_);
    update();
  }
  void Enfocar() override { setFocus(Qt::OtherFocusReason); }
  void ErrorEnCalculo() override {
    MostrarMensaje(Mensaje{QString::fromUtf8(kTextoErrorCalculo), QString::fromUtf8(kTituloErrorCalculo),
                           QMessageBox::Critical, QMessageBox::Ok});
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QFrame::paintEvent(e);
    QPainter p(this);
    const QRect r = contentsRect();
    // A text wider than the box starts at a negative or very small x; clipping keeps it from being
    // painted over the frame.
    p.setClipRect(r);
    p.setPen(palette().color(QPalette::Text));
    const QFontMetrics fm(font());
    // The text ends 60 twips before the right edge; a text wider than the
    // box loses its beginning.
    const int x = r.right() + 1 - TwipsAPixeles(60, this) - fm.horizontalAdvance(texto_);
    // drawText takes the baseline, so the font's ascent is added to put the top of the letters at
    // the top of the box.
    p.drawText(x, r.top() + fm.ascent(), texto_);
  }
  // Acts on release, so a key held down counts once: the releases that auto-repeat generates are
  // dropped. A key the table does not know still reaches the engine, as code 0.
  void keyReleaseEvent(QKeyEvent* e) override {
    if (e->isAutoRepeat() || !motor_) return;
    const int codigo = CodigoTeclaCalculadora(e->key(), e->modifiers(), e->nativeScanCode(),
                                              QGuiApplication::platformName());
    motor_->KeyboardInput(static_cast<std::int16_t>(codigo));
  }

 private:
  BBCalc* motor_ = nullptr;
  QString texto_;
};

// The system clipboard in text form.
class PortapapelesQt : public PortapapelesCalc {
 public:
  bool TieneTexto() const override {
    const QMimeData* d = QGuiApplication::clipboard()->mimeData();
    return d && d->hasText();
  }
  std::string Texto() const override { return QGuiApplication::clipboard()->text().toStdString(); }
  void PonerTexto(const std::string& texto) override {
    QClipboard* c = QGuiApplication::clipboard();
    c->clear();
    c->setText(QString::fromStdString(texto));
  }
};

namespace {
// The QPointer turns null by itself when the window is deleted on closing, so Mostrar can tell
// that it must build a new one.
QPointer<frmCalculadora>& Instancia() {
  static QPointer<frmCalculadora> w;
  return w;
}

// Builds the object name of a button in a numbered group: Indice("cmdNum", 7) gives "cmdNum(7)".
QString Indice(const char* nombre, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(nombre)).arg(i); }
}  // namespace

// The order of the tests matters. Backspace and both Enter keys come first because they give the
// same code from either part of the keyboard. Digits follow, then the other keypad keys, and the
// physical code is tried last, when the symbol typed has said nothing useful.
int CodigoTeclaCalculadora(int k, Qt::KeyboardModifiers modificadores, quint32 fisico,
                           const QString& plataforma) {
  const bool numerico = modificadores.testFlag(Qt::KeypadModifier);
  if (k == Qt::Key_Backspace) return kTeclaRetroceso;
  if (k == Qt::Key_Return || k == Qt::Key_Enter) return kTeclaEnter;
  // The keypad flag selects the base and the digit is added to it: 7 gives 48 + 7 = 55 on the main
  // row and 96 + 7 = 103 on the keypad.
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return (numerico ? kTeclaNum0 : kTecla0) + (k - Qt::Key_0);
  if (numerico) {
    switch (k) {
      case Qt::Key_Asterisk: return kTeclaNumPor;
      case Qt::Key_Plus: return kTeclaNumMas;
      case Qt::Key_Minus: return kTeclaNumMenos;
      case Qt::Key_Period:
      case Qt::Key_Comma: return kTeclaNumPunto;  // the keypad's point, whatever it types
      case Qt::Key_Slash: return kTeclaNumEntre;
      // Leaves at once, so that an unlisted keypad key is never taken for a digit by the physical
      // codes below.
      default: return 0;
    }
  }
  // The comma key types the decimal point, as in every number box.
  if (k == Qt::Key_Period || k == Qt::Key_Comma) return kTeclaPunto;
  // The main keyboard's +, -, * and = do nothing. A digit key with Shift
  // held types another symbol on most layouts; its physical code still names
  // the digit (X11 key codes 10-19, Windows scan codes 2-11, "1" to "0").
  if (plataforma == QLatin1String("xcb") && fisico >= 10 && fisico <= 19)
    return kTecla0 + static_cast<int>((fisico - 9) % 10);
  // Scan code 8 gives (8 - 1) % 10 = 7, and 11 gives 10 % 10 = 0, because the 0 key follows the 9.
  // X11 codes start at 10 instead of 2, hence the 9 subtracted above: 12 gives 3. On other
  // platforms the physical code is ignored.
  if (plataforma == QLatin1String("windows") && fisico >= 2 && fisico <= 11)
    return kTecla0 + static_cast<int>((fisico - 1) % 10);
  return 0;
}

// The clipboard adapter is created before the engine, which receives a raw pointer to it. This
// relies on portapapeles_ being declared before motor_ in the class; the same order makes the
// engine go first on destruction.
frmCalculadora::frmCalculadora()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                               Qt::MSWindowsFixedSizeDialogHint),
      portapapeles_(std::make_unique<PortapapelesQt>()),
      motor_(std::make_unique<BBCalc>(portapapeles_.get())) {
  setObjectName("frmCalculadora");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Calculadora científica"));
  setWindowIcon(IconoDibujado("calculadora"));

  auto px = [this](int twips) { return TwipsAPixeles(twips, this); };
  auto* centro = new QWidget(this);
  centro->setObjectName("centro");
  setCentralWidget(centro);

  // Makes a group box from a position and size in twips. Buttons placed in it later use
  // coordinates relative to the box, not to the window.
  auto marco = [&](const char* nombre, int x, int y, int ancho, int alto) {
    auto* g = new QGroupBox(centro);
    g->setObjectName(nombre);
    g->setGeometry(px(x), px(y), px(ancho), px(alto));
    return g;
  };

  // Display, backspace, clears, angle units.
  QGroupBox* frame1 = marco("Frame1", 120, 0, 5415, 735);
  display_ = new PicDisplayCalc(frame1);
  display_->setGeometry(px(240), px(300), px(2055), px(255));
  Boton(frame1, "cmdBackSpace", "<<", 2400, 240, 855, 375, "Backspace");
  QPushButton* c0 = Boton(frame1, Indice("cmdClear", 0), "C", 3360, 240, 495, 375,
                          QString::fromUtf8("Resets de constante corriente y valores, cancelando toda operación"));
  QPushButton* c1 = Boton(frame1, Indice("cmdClear", 1), "CE", 3960, 240, 495, 375,
                          QString::fromUtf8("Limpiar última operación"));
  QPushButton* grados = Boton(frame1, "OptDegree", "deg", 4560, 240, 375, 375, QString());
  QPushButton* radianes = Boton(frame1, "OptRadian", "rad", 4920, 240, 375, 375, QString());
  auto* unidades = new QButtonGroup(this);
  unidades->setExclusive(true);
  for (QPushButton* b : {grados, radianes}) {
    b->setCheckable(true);
    unidades->addButton(b);
  }
  // Checked before the toggled signals are connected further down, so this initial choice calls
  // neither the engine nor the display.
  grados->setChecked(true);

  // Angle functions and pi.
  QGroupBox* frame5 = marco("Frame5", 120, 720, 5415, 615);
  const char* funciones[] = {"sin", "cos", "tan", "sin-1", "cos-1", "tan-1"};
  // The index is the number passed to TrigOp. Places 0 to 6 are filled in this frame and place 7,
  // the random number, in the operations frame; all eight must be set before the loop that
  // connects them.
  QPushButton* sci[8] = {};
  for (int i = 0; i < 6; ++i)
    sci[i] = Boton(frame5, Indice("cmdSci", i), funciones[i], 120 + 720 * i, 240, 615, 255,
                   QString::fromUtf8("Operación trigonométrica"));
  sci[6] = Boton(frame5, Indice("cmdSci", 6), QString::fromUtf8("π"), 4920, 240, 375, 255,
                 QStringLiteral("Valor de pi"));
  // Kept because HabilitarDesdeDisplay switches these two according to the entry.
  arcoSeno_ = sci[3];
  arcoCoseno_ = sci[4];

  // Memory.
  QGroupBox* frame6 = marco("Frame6", 120, 1320, 735, 2175);
  const char* memorias[] = {"MC", "MR", "MS", "M+"};
  const char* ayudasMemoria[] = {"Limpiar memoria", "Mostrar contenido memoria",
                                 "Almacenar valor corriente en la memoria",
                                 "Adicionar valor corriente a la memoria"};
  QPushButton* mem[4] = {};
  for (int i = 0; i < 4; ++i)
    mem[i] = Boton(frame6, Indice("cmdMem", i), memorias[i], 120, 240 + 480 * i, 495, 375,
                   QString::fromUtf8(ayudasMemoria[i]));
  recuperar_ = mem[1];
  // Nothing can be recalled yet; each memory button refreshes this state after its command.
  recuperar_->setEnabled(false);

  // Digits, sign and point.
  const int columnas[] = {120, 720, 1320, 1920};
  const int filas[] = {240, 720, 1200, 1680};
  QGroupBox* frame3 = marco("Frame3", 960, 1320, 1935, 2175);
  QPushButton* num[10] = {};
  // Places the digits as on a keypad, 7-8-9 on top. For 5, column (5 - 1) % 3 = 1 and row 2 - 4 /
  // 3 = 1 give the centre; for 7, column 0 and row 2 - 6 / 3 = 0 give the top left. Zero does not
  // fit the formula and goes to the left of the bottom row.
  for (int d = 0; d <= 9; ++d) {
    const int x = d == 0 ? columnas[0] : columnas[(d - 1) % 3];
    const int y = d == 0 ? filas[3] : filas[2 - (d - 1) / 3];
    num[d] = Boton(frame3, Indice("cmdNum", d), QString(QChar(u'0' + d)), x, y, 495, 375,
                   QString::fromUtf8("Entrada numérica"));
  }
  QPushButton* signo = Boton(frame3, "cmdValue", QString::fromUtf8("±"), columnas[1], filas[3], 495, 375,
                             "Convertir positivo/negativo");
  QPushButton* punto = Boton(frame3, "cmdDecimal", ".", columnas[2], filas[3], 495, 375, "Punto decimal");

  // Operations, equals and the random number.
  QGroupBox* frame4 = marco("Frame4", 3000, 1320, 2535, 2175);
  // One operation button: codigo is both the number given to the engine and the index in the
  // button's name; columna and fila are positions from 0 to 3 in the arrays columnas and filas.
  struct Op {
    int codigo;
    const char* texto;
    int columna, fila;
    const char* ayuda;
  };
  const Op ops[] = {
      {1, "÷", 0, 3, "Operación - división"},
      {2, "×", 0, 2, "Operación - multiplicación"},
      {3, "−", 0, 1, "Operación - subtracción"},
      {4, "+", 0, 0, "Operación - adición"},
      {5, "√", 1, 0, "Operación - raiz cuadrada"},
      {6, "%", 2, 3, "Operación - porcentaje - 30 (como) % (de) 300 = 10)"},
      {7, "1/x", 1, 2, "Operación - inversa"},
      {8, "xⁿ", 3, 1, "Operación - potencia n"},
      {9, "x²", 1, 1, "Operación - elevar al cuadrado"},
      {10, "x³", 2, 1, "Operación - elevar al cubo"},
      {11, "mod", 2, 2, "Operación - (16 mod 5 = 1),(74  mod 10 = 4)"},
      {12, "int", 3, 3, "Operación - valor entero"},
      {13, "ⁿ√", 3, 0, "Operación - raiz n"},
      {14, "³√", 2, 0, "Operación - raiz cúbica"},
  };
  // The fourteen entries leave two cells of the 4 by 4 grid free: column 1, row 3 for the equals
  // button and column 3, row 2 for the random number. A new operation needs another place.
  for (const Op& o : ops) {
    QPushButton* b = Boton(frame4, Indice("cmdOp", o.codigo), QString::fromUtf8(o.texto), columnas[o.columna],
                           filas[o.fila], 495, 375, QString::fromUtf8(o.ayuda));
    if (o.codigo == kOpPorcentaje) {
      QFont f = b->font();
      f.setPointSizeF(9.75);
      b->setFont(f);
    }
    // Copied so that the lambda captures a value; the ops array is gone once the constructor
    // returns, long before any click.
    const std::int32_t codigo = o.codigo;
    connect(b, &QPushButton::clicked, this, [this, codigo] { motor_->OperationType(codigo); });
  }
  QPushButton* igual = Boton(frame4, "cmdEquals", "=", columnas[1], filas[3], 495, 375, QString());
  sci[7] = Boton(frame4, Indice("cmdSci", 7), "ran", columnas[3], filas[2], 495, 375,
                 QString::fromUtf8("Número aleatorio"));

  // Menu "&Edit".
  QMenu* edicion = menuBar()->addMenu(QStringLiteral("&Edit"));
  edicion->setObjectName("mnuEditbase");
  edicion->menuAction()->setObjectName("mnuEditbase");
  QAction* copiar = edicion->addAction(QStringLiteral("&Copy"));
  copiar->setObjectName(Indice("mnuEdit", 0));
  copiar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  pegar_ = edicion->addAction(QStringLiteral("&Paste"));
  pegar_->setObjectName(Indice("mnuEdit", 1));
  pegar_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));

  // Each control passes its command to the engine.
  for (int d = 0; d <= 9; ++d)
    connect(num[d], &QPushButton::clicked, this,
            [this, d] { motor_->NumberInput(static_cast<std::int16_t>(d)); });
  connect(punto, &QPushButton::clicked, this, [this] { motor_->DoDecimalPoint(); });
  connect(signo, &QPushButton::clicked, this, [this] { motor_->ChangeSign(); });
  // The pointer was not kept when the button was made, so it is looked up by object name. The text
  // must match the one given to Boton, otherwise findChild returns null and the button does
  // nothing.
  connect(findChild<QPushButton*>("cmdBackSpace"), &QPushButton::clicked, this,
          [this] { motor_->DoBackSpace(); });
  connect(c0, &QPushButton::clicked, this, [this] { motor_->Clear(); });
  connect(c1, &QPushButton::clicked, this, [this] { motor_->ClearOperation(); });
  connect(igual, &QPushButton::clicked, this, [this] { motor_->DoResult(); });
  for (int i = 0; i < 8; ++i)
    connect(sci[i], &QPushButton::clicked, this, [this, i] { motor_->TrigOp(i); });
  for (int i = 0; i < 4; ++i)
    connect(mem[i], &QPushButton::clicked, this, [this, i] {
      motor_->MemFunction(static_cast<std::int16_t>(i));
      // Asked after the command, since storing or clearing may have changed whether the memory
      // holds something.
      recuperar_->setEnabled(motor_->IsMemAvailable());
    });
  // "rad" switches the angle functions to radians, "deg" back to degrees.
  connect(grados, &QPushButton::toggled, this, [this](bool on) {
    // The two buttons are exclusive, so one click emits toggled from both; only the one that turns
    // on sets the unit.
    if (on) motor_->AngleMode(false);
    display_->Enfocar();
  });
  connect(radianes, &QPushButton::toggled, this, [this](bool on) {
    if (on) motor_->AngleMode(true);
    display_->Enfocar();
  });
  connect(copiar, &QAction::triggered, this, [this] { motor_->ClipboardAction(kCopiar); });
  connect(pegar_, &QAction::triggered, this, [this] { motor_->ClipboardAction(kPegar); });
  connect(edicion, &QMenu::aboutToShow, this, &frmCalculadora::HabilitarPegar);
  // Opening the menu is not enough: Ctrl+V works without it, and a disabled action ignores its
  // shortcut, so the state must also follow the clipboard.
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &frmCalculadora::HabilitarPegar);

  // Fixed size: the frames and the menu bar; placed from the screen's corner.
  const QSize cliente(px(5655), px(3615));
  // The size is that of the frames plus an equal margin: 120 + 5415 + 120 = 5655 twips wide and
  // 1320 + 2175 + 120 = 3615 high.
  centro->setFixedSize(cliente);
  setFixedSize(cliente.width(), cliente.height() + menuBar()->sizeHint().height());
  QPoint esquina;
  if (QScreen* s = QGuiApplication::primaryScreen()) esquina = s->availableGeometry().topLeft();
  // The offset counts from the usable area, which leaves out task bars and panels. Without a
  // primary screen it counts from (0, 0).
  move(esquina + QPoint(px(1650), px(2280)));

  // Loading hands the display to the engine, which clears itself.
  display_->FijarMotor(motor_.get());
  // Set before ShowBox so that a display change made during that call already updates the arc
  // buttons, which the callback uses and which therefore must exist by now.
  motor_->DisplayChanged = [this] { HabilitarDesdeDisplay(); };
  motor_->ShowBox(display_);
  HabilitarPegar();
}

// Runs while the engine is still alive. The engine is destroyed with the members, but the display,
// a child widget, only later by the base class; cutting both links here keeps either side from
// calling into something already gone.
frmCalculadora::~frmCalculadora() {
  motor_->DisplayChanged = nullptr;
  display_->FijarMotor(nullptr);
}

// Creates a button at a place given in twips inside marco, which becomes its parent and deletes
// it. The object name is what findChild searches for.
QPushButton* frmCalculadora::Boton(QWidget* marco, const QString& nombre, const QString& texto, int x, int y,
                                   int ancho, int alto, const QString& ayuda) {
  auto* b = new QPushButton(texto, marco);
  b->setObjectName(nombre);
  b->setToolTip(ayuda);
  b->setAutoDefault(false);
  // The display keeps the keyboard while the mouse presses the buttons.
  b->setFocusPolicy(Qt::NoFocus);
  b->setGeometry(TwipsAPixeles(x, this), TwipsAPixeles(y, this), TwipsAPixeles(ancho, this),
                 TwipsAPixeles(alto, this));
  return b;
}

// Called by the engine whenever its display changes. An entry of 0.5 leaves both buttons enabled
// and 2 disables them; the limits themselves count as outside.
void frmCalculadora::HabilitarDesdeDisplay() {
  // sin-1 and cos-1 follow the value of the entry (an empty entry reads 0).
  const double v = ValorCelda(motor_->TextoEntrada());
  const bool dominio = v > -1.0 && v < 1.0;
  arcoSeno_->setEnabled(dominio);
  arcoCoseno_->setEnabled(dominio);
}

// The engine decides whether the clipboard can be pasted; this only carries its answer to the menu
// action.
void frmCalculadora::HabilitarPegar() { pegar_->setEnabled(motor_->CanPaste()); }

void frmCalculadora::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  // Returning to the window puts the focus back on the display, so typing works without a click.
  // The null test covers events that arrive before the constructor has made the display.
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && display_) display_->Enfocar();
}

void frmCalculadora::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  display_->Enfocar();
}

// The window has no parent and nobody else has to delete it: closing it does so. The returned
// pointer is therefore good only while the window stays open.
frmCalculadora* frmCalculadora::Mostrar() {
  auto& w = Instancia();
  if (!w) w = new frmCalculadora();
  TraerAlFrente(w);
  return w;
}

frmCalculadora* frmCalculadora::Abierta() { return Instancia().data(); }

}  // namespace pluvi
