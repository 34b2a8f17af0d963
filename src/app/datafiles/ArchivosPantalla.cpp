#include "app/datafiles/ArchivosPantalla.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QMetaMethod>
#include <QSaveFile>

#include <cmath>
#include <optional>

#include "core/comun/SeriePantalla.h"
#include "core/grid/ConfiguracionGrid.h"
#include "app/grid/GridIngreso.h"
#include "core/grid/TextoNumero.h"
#include "app/plataforma/Dialogos.h"
#include "app/plataforma/Iconos.h"
#include "app/plataforma/LectorXls.h"
#include "app/plataforma/Mensajes.h"
#include "app/comun/Botones.h"

namespace pluvi {
namespace {

constexpr const char* kPropiedadConectada = "pluviArchivosConectados";

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string U(const QString& s) { return s.toUtf8().toStdString(); }

const EsquemaArchivo* Esquema(const EnlaceArchivos& e) {
  if (e.esquema) return e.esquema;
  return e.pantalla ? BuscarEsquema(U(e.pantalla->objectName())) : nullptr;
}

QLineEdit* Caja(const EnlaceArchivos& e, const char* nombre) {
  return e.pantalla ? e.pantalla->findChild<QLineEdit*>(QString::fromLatin1(nombre)) : nullptr;
}

QString TextoCaja(const EnlaceArchivos& e, const char* nombre) {
  auto* c = Caja(e, nombre);
  return c ? c->text() : QString();
}

void PonerCaja(const EnlaceArchivos& e, const char* nombre, const std::string& texto) {
  if (auto* c = Caja(e, nombre)) c->setText(Q(texto));
}

// Calls the screen's procedure of that name (an invokable method or a slot
// without arguments). False when the screen has none; `resultado` receives
// what a procedure returning bool returned (true for the others).
bool Invocar(QObject* objeto, const QString& nombre, bool* resultado = nullptr) {
  if (resultado) *resultado = true;
  if (!objeto) return false;
  const QMetaObject* mo = objeto->metaObject();
  const int i = mo->indexOfMethod(QMetaObject::normalizedSignature((nombre + QStringLiteral("()")).toLatin1().constData()));
  if (i < 0) return false;
  const QMetaMethod m = mo->method(i);
  if (m.returnType() == QMetaType::Bool) {
    bool r = true;
    if (!m.invoke(objeto, Qt::DirectConnection, Q_RETURN_ARG(bool, r))) return false;
    if (resultado) *resultado = r;
    return true;
  }
  return m.invoke(objeto, Qt::DirectConnection);
}

// Runs the scheme's steps in order: the procedure the screen handed over, or
// else its own method of that name, or else the built-in step.
void Ejecutar(const EnlaceArchivos& e, const std::vector<std::string>& pasos) {
  for (const auto& paso : pasos) {
    const QString nombre = Q(paso);
    if (auto it = e.procedimientos.find(nombre); it != e.procedimientos.end() && it->second) {
      it->second();
    } else if (Invocar(e.pantalla, nombre)) {
      // done by the screen
    } else if (paso == kPasoIniciarGrid) {
      if (e.grid) e.grid->IniciarGrid();
    } else if (std::string_view(paso).starts_with(kPrefijoFoco)) {
      if (!e.pantalla) continue;
      const QString control = Q(std::string_view(paso).substr(kPrefijoFoco.size()));
      if (auto* w = e.pantalla->findChild<QWidget*>(control)) w->setFocus();
    }
  }
}

void FijarNumDatos(const EnlaceArchivos& e, int n) {
  if (e.fijarNumDatos) e.fijarNumDatos(n);
}

// The failure boxes carry no icon.
void FallaAbrir() {
  MostrarMensaje(Q(kErrorAbrir) + QString::fromStdString(ArchivoActual()), QStringLiteral("Pluvinora"),
                 QMessageBox::NoIcon);
}

void FallaGuardar() {
  MostrarMensaje(Q(kErrorGuardar) + QString::fromStdString(ArchivoActual()), QStringLiteral("Pluvinora"),
                 QMessageBox::NoIcon);
}

// The label form of a number in a box: a blank before a value that is not
// negative, no zero before the point strictly between -1 and 1 (" .5").
std::string FormaEtiqueta(double v) {
  std::string s = TextoEtiqueta(v);
  if (s.size() >= 3 && s.compare(1, 2, "0.") == 0) s.erase(1, 1);
  return s;
}

// A bank value as loaded: every digit the file holds, and no point left
// hanging after a whole number ("0", not "0.").
std::string TextoMargen(float v) {
  std::string s = TextoValorArchivo(v, "0.#######");
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// A start year from a value: half to even, within a 16-bit year.
std::optional<std::int16_t> AnnoDeValor(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  const double r = RedondearPar(v);
  if (r < -32768.0 || r > 32767.0) return std::nullopt;
  return static_cast<std::int16_t>(r);
}

// A number out of a cell: a number, or a text that is one number.
std::optional<double> NumeroCelda(const CeldaHoja& c) {
  if (c.tipo == CeldaHoja::Tipo::Numero) return c.numero;
  if (c.tipo == CeldaHoja::Tipo::Texto && EsNumeroCompleto(c.texto)) return LeerNumero(c.texto);
  return std::nullopt;
}

// The default save preparation: the grid's data columns read by the
// leading-number rule, no more rows than the capacity, then the trailing
// record from the screen's boxes.
Preparacion PrepararDesdeGrid(const EnlaceArchivos& e, const EsquemaArchivo& esq,
                              std::vector<double>& valores) {
  if (!e.grid) return Preparacion::Falla;
  const int n = e.grid->NumDatos();
  if (n > esq.capacidadGuardar) return Preparacion::Falla;
  const int k = esq.Campos();
  std::vector<std::vector<double>> columnas;
  for (int c = 1; c <= k; ++c) {
    auto col = e.grid->ColumnaLeida(c);
    if (!col || static_cast<int>(col->size()) != n) return Preparacion::Falla;
    columnas.push_back(std::move(*col));
  }
  valores.clear();
  valores.reserve(static_cast<std::size_t>((n + 1) * k));
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < k; ++c) valores.push_back(columnas[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)]);
  switch (esq.registroFinal) {
    case RegistroFinal::Ninguno:
      break;
    case RegistroFinal::AnnoInicio: {
      auto anno = AnnoInicioDeTexto(U(TextoCaja(e, "txtanno")));
      if (!anno) return Preparacion::Falla;
      e.grid->SetAnnoInicio(*anno);
      valores.push_back(*anno);
      break;
    }
    case RegistroFinal::UltimaIsoyeta: {
      auto v = LeerNumero(U(TextoCaja(e, "txtUltimaIsoyeta")));
      if (!v) return Preparacion::Falla;
      valores.push_back(*v);
      valores.push_back(0);
      break;
    }
    case RegistroFinal::Margen: {
      auto h = LeerNumero(U(TextoCaja(e, "txtho")));
      auto v = LeerNumero(U(TextoCaja(e, "txtvo")));
      if (!h || !v) return Preparacion::Falla;
      valores.push_back(0);
      valores.push_back(*h);
      valores.push_back(*v);
      break;
    }
  }
  return Preparacion::Bien;
}

}  // namespace

BotonesArchivo CrearBotonesArchivo(QWidget* padre, const QString& textoExcel) {
  BotonesArchivo b;
  auto crear = [padre](const char* nombre, const QString& texto, const QString& ayuda) {
    return BotonPantalla(padre, nombre, texto, ayuda);
  };
  b.bCrear = crear("bCrear", QStringLiteral("&Crear"), QStringLiteral("Crear archivo"));
  b.bAccesar = crear("bAccesar", QStringLiteral("&Accesar"), QStringLiteral("Cargar archivo"));
  QString excel = textoExcel;
  if (excel.isEmpty()) {
    const EsquemaArchivo* esq = padre ? BuscarEsquema(U(padre->window()->objectName())) : nullptr;
    excel = esq ? Q(esq->textoExcel) : QStringLiteral("&Excel");
  }
  b.bCargarExcel = crear("bCargarExcel", excel, QStringLiteral("Cargar archivo desde Excel"));
  return b;
}

void ConectarArchivos(const EnlaceArchivos& enlace) {
  if (!enlace.pantalla) return;
  enlace.pantalla->setProperty(kPropiedadConectada, true);
  auto conectar = [&](const char* nombre, void (*procedimiento)(const EnlaceArchivos&)) {
    if (auto* b = enlace.pantalla->findChild<QPushButton*>(QString::fromLatin1(nombre)))
      QObject::connect(b, &QPushButton::clicked, enlace.pantalla,
                       [enlace, procedimiento] { procedimiento(enlace); });
  };
  conectar("bCrear", &GuardarArchivoDatos);
  conectar("bAccesar", &CargarArchivoDatos);
  conectar("bCargarExcel", &CargarDesdeExcel);
}

void ConectarArchivosPantalla(QWidget* pantalla) {
  if (!pantalla || pantalla->property(kPropiedadConectada).toBool()) return;
  if (!BuscarEsquema(U(pantalla->objectName()))) return;
  EnlaceArchivos e;
  e.pantalla = pantalla;
  e.grid = pantalla->findChild<GridIngreso*>();
  if (!e.grid) return;
  ConectarArchivos(e);
}

void GuardarArchivoDatos(const EnlaceArchivos& e) {
  const EsquemaArchivo* esq = Esquema(e);
  if (!esq) return;
  // A value typed and not yet entered is part of what is saved.
  if (e.grid && !e.grid->ConfirmarEntrada()) return;
  PeticionArchivo p;
  p.tipo = TipoDialogo::Guardar;
  p.titulo = Q(kTituloCrear);
  p.filtro = Q(esq->FiltroCrear());
  p.extension = Q(esq->extension);  // a name typed without it is found again by the open dialog
  const QString nombre = ElegirArchivo(p);
  if (nombre.isEmpty()) return;  // cancelled: nothing is touched
  ArchivoActual() = U(nombre);

  std::vector<double> valores;
  Preparacion prep;
  if (e.prepararGuardado) {
    prep = e.prepararGuardado(valores);
  } else {
    // The screen's CargarMatrices, when it has one. A false from it is a
    // failure when the grid itself cannot be saved (a row past the capacity,
    // a number past the double range); otherwise it refused with its own
    // message, and the scheme says whether the save goes on.
    bool acepta = true;
    for (const auto& paso : esq->preparacionGuardar) {
      if (paso == "CargarannoInicio") continue;  // the start year is read from its box below
      const QString nombre = Q(paso);
      bool bien = true;
      if (auto it = e.procedimientos.find(nombre); it != e.procedimientos.end() && it->second)
        it->second();
      else
        Invocar(e.pantalla, nombre, &bien);
      acepta = acepta && bien;
    }
    prep = PrepararDesdeGrid(e, *esq, valores);
    if (prep == Preparacion::Bien && !acepta) {
      switch (esq->trasRechazo) {
        case TrasRechazo::Termina: prep = Preparacion::Rechazo; break;
        case TrasRechazo::Falla: prep = Preparacion::Falla; break;
        case TrasRechazo::Sigue: break;
      }
    }
  }
  if (prep == Preparacion::Rechazo) return;
  if (prep == Preparacion::Falla) {
    FallaGuardar();
    return;
  }
  // Every value is checked before the file is opened, and the file is
  // replaced only once it is written whole: a failure keeps the old one.
  auto bytes = CodificarRegistros(valores, esq->registro);
  if (!bytes) {
    FallaGuardar();
    return;
  }
  // A file marked read-only stays as it is, whoever runs the program.
  const QFileInfo info(nombre);
  if (info.exists() &&
      (!info.isFile() || !info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner))) {
    FallaGuardar();
    return;
  }
  QSaveFile archivo(nombre);
  if (!archivo.open(QIODevice::WriteOnly) ||
      archivo.write(bytes->data(), static_cast<qint64>(bytes->size())) !=
          static_cast<qint64>(bytes->size()) ||
      !archivo.commit()) {
    archivo.cancelWriting();
    FallaGuardar();
  }
}

void CargarArchivoDatos(const EnlaceArchivos& e) {
  const EsquemaArchivo* esq = Esquema(e);
  if (!esq || !e.grid) return;
  PeticionArchivo p;
  p.tipo = TipoDialogo::Abrir;
  p.titulo = Q(kTituloAccesar);
  p.filtro = Q(esq->FiltroAccesar());
  const QString nombre = ElegirArchivo(p);
  // Cancelled: grid, series and results stay as they were. The scheme's
  // clearing runs only once the file has been read whole (below).
  if (nombre.isEmpty()) return;
  ArchivoActual() = U(nombre);

  const bool conFinal = esq->registroFinal != RegistroFinal::Ninguno;
  // The record count and the grid's row count are 16-bit numbers.
  const auto lectura = LeerArchivoDatos(U(nombre), esq->registro,
                                        kMaximoRegistrosCarga + (conFinal ? 1 : 0));
  // An empty file, or one cut inside a record: refused naming the file, and
  // the screen keeps what it holds.
  if (const auto danado = MensajeArchivoDanado(ArchivoActual(), lectura, esq->registro)) {
    MostrarMensaje(Q(*danado), QStringLiteral("Pluvinora"), QMessageBox::Information);
    return;
  }
  if (lectura.estado == LecturaArchivo::Estado::NoFinito) {
    // A NaN or an infinity would show as a blank cell that counts as 0:
    // the file is refused naming its row, and the screen keeps its data.
    MostrarMensaje(Q(MensajeValorNoFinito(ArchivoActual(), lectura.filaNoFinita)), QStringLiteral("Pluvinora"),
                   QMessageBox::Information);
    return;
  }
  // More data rows than the screen takes (its calculation and its save
  // refuse them): refused naming the capacity, the screen as it was.
  if (const std::int64_t datos = lectura.registros - (conFinal ? 1 : 0);
      (lectura.Bien() || lectura.estado == LecturaArchivo::Estado::Demasiados) && datos > esq->capacidadGuardar) {
    MostrarMensaje(Q(MensajeArchivoPasaCapacidad(datos, esq->capacidadGuardar)), QStringLiteral("Pluvinora"),
                   QMessageBox::Information);
    return;
  }
  if (!lectura.Bien()) {
    FallaAbrir();
    return;
  }
  const int N = static_cast<int>(lectura.registros);
  const int k = esq->Campos();
  if (conFinal && N == 0) {  // no trailing record to read
    FallaAbrir();
    return;
  }
  const int n = conFinal ? N - 1 : N;
  auto valor = [&](int registro, int campo) {  // 1-based record, 0-based field
    return lectura.valores[static_cast<std::size_t>((registro - 1) * k + campo)];
  };

  // A start year labels the rows: it is checked first.
  if (esq->registroFinal == RegistroFinal::AnnoInicio) {
    auto anno = AnnoDeValor(valor(N, 0));
    if (!anno || static_cast<long long>(*anno) + n - 1 > 32767) {
      FallaAbrir();
      return;
    }
  }

  // The file is read and sound: now the screen is cleared and filled.
  Ejecutar(e, esq->antesCarga);
  Ejecutar(e, esq->despuesDialogoCarga);
  FijarNumDatos(e, 0);
  RegistrosLeidos() = static_cast<std::int16_t>(N);
  if (esq->registroFinal == RegistroFinal::AnnoInicio) {
    const auto anno = AnnoDeValor(valor(N, 0));
    e.grid->SetAnnoInicio(*anno);
    PonerCaja(e, "txtanno", TextoEtiqueta(static_cast<long long>(*anno)));
  }
  std::vector<std::vector<QString>> celdas(static_cast<std::size_t>(n));
  for (int d = 1; d <= n; ++d) {
    auto& fila = celdas[static_cast<std::size_t>(d - 1)];
    fila.reserve(static_cast<std::size_t>(k));
    for (int j = 0; j < k; ++j) fila.push_back(Q(TextoValorArchivo(valor(d, j), esq->mascaraCarga)));
  }
  e.grid->CargarFilas(celdas);

  if (esq->registroFinal == RegistroFinal::UltimaIsoyeta) {
    PonerCaja(e, "txtUltimaIsoyeta", TextoNumero(valor(N, 0), Precision::Simple));
  } else if (esq->registroFinal == RegistroFinal::Margen) {
    // The bank values keep every digit the file holds, so that saving the
    // loaded section writes the same bytes again (0.5 still shows "0.5").
    PonerCaja(e, "txtho", TextoMargen(valor(N, 1)));
    PonerCaja(e, "txtvo", TextoMargen(valor(N, 2)));
  }
  FijarNumDatos(e, n);
  Ejecutar(e, esq->finalCarga);
}

void CargarDesdeExcel(const EnlaceArchivos& e) {
  const EsquemaArchivo* esq = Esquema(e);
  if (!esq || !e.grid) return;
  PeticionArchivo p;
  p.tipo = TipoDialogo::Abrir;
  p.titulo = Q(kTituloExcel);
  p.filtro = Q(kFiltroExcel);
  const QString nombre = ElegirArchivo(p);
  // Cancelled: no workbook is read and the screen stays as it was; its
  // clearing runs only once the sheet has been read and checked (below).
  if (nombre.isEmpty()) return;
  ArchivoActual() = U(nombre);

  const int k = esq->Campos();
  OpcionesHoja op;
  // One row past the capacity tells a sheet that is too long.
  op.maximoFilas = static_cast<std::size_t>(esq->capacidadImportar) + 1;
  op.columnas = static_cast<std::size_t>(k);
  op.lectorXls = ProgramaLectorXls();  // a .xls is read in a process of its own
  const HojaLeida hoja = LeerPrimeraHoja(U(nombre), op);
  auto refusar = [](const std::string& mensaje) {
    MostrarMensaje(Q(mensaje), QStringLiteral("Pluvinora"), QMessageBox::Information);
  };
  if (!hoja.Bien()) {
    // A workbook the reader can say what is wrong with is named so; any
    // other failure is the file's.
    if (const auto mensaje = MensajeLibroIlegible(hoja))
      refusar(*mensaje);
    else
      FallaAbrir();
    return;
  }
  // The data ends at its last row that holds something in the scheme's
  // columns: an empty row above it is a gap, never the end. Every cell of the
  // rows the screen takes, those its layout reads apart included, is checked
  // before anything changes and before the capacity: a text (a heading, a
  // number with a decimal comma), an empty cell, a date, a formula whose
  // value was never calculated or a number past the range of a double is
  // refused naming the first such cell row by row, so that no gap is read as
  // 0, no row below a gap is dropped and no value is read that the user did
  // not write. A sheet that is only longer than the screen holds is refused
  // naming the rows it takes.
  const auto revision = RevisarImportacion(hoja, static_cast<std::size_t>(k),
                                           static_cast<std::size_t>(esq->capacidadImportar),
                                           FilasAparteDe(esq->hoja));
  switch (revision.tipo) {
    case RevisionImportacion::Tipo::Rechazada:
      refusar(revision.mensaje);
      return;
    case RevisionImportacion::Tipo::Capacidad:
      refusar(MensajeHojaPasaCapacidad(esq->capacidadImportar));
      return;
    case RevisionImportacion::Tipo::Bien:
      break;
  }
  const int m = static_cast<int>(revision.ultima);
  const int primera = static_cast<int>(revision.primeraSerie);
  const int n = static_cast<int>(revision.ultimaSerie) - primera + 1;

  // The special cells' values: each holds a number (checked above).
  std::optional<std::int16_t> anno;
  std::string textoIsoyeta, textoHo, textoVo;
  switch (esq->hoja) {
    case DisposicionHoja::Plana:
      break;
    case DisposicionHoja::AnnoEnA1: {
      auto v = NumeroCelda(hoja.Celda(1, 1));
      anno = v ? AnnoDeValor(*v) : std::nullopt;
      if (!anno || static_cast<long long>(*anno) + n - 1 > 32767) {
        FallaAbrir();
        return;
      }
      break;
    }
    case DisposicionHoja::UltimaIsoyeta: {
      auto v = NumeroCelda(hoja.Celda(static_cast<std::size_t>(m), 1));
      if (!v) {
        FallaAbrir();
        return;
      }
      auto t = LeerNumero(FormatoMascara(*v, "0.0#######"));
      textoIsoyeta = FormaEtiqueta(t.value_or(0));
      break;
    }
    case DisposicionHoja::FilaMargen: {
      auto h = NumeroCelda(hoja.Celda(1, 2));
      auto v = NumeroCelda(hoja.Celda(1, 3));
      if (!h || !v) {
        FallaAbrir();
        return;
      }
      textoHo = FormaEtiqueta(LeerNumero(FormatoMascara(*h, "0.0#######")).value_or(0));
      textoVo = FormaEtiqueta(LeerNumero(FormatoMascara(*v, "0.0#######")).value_or(0));
      break;
    }
  }

  // The values of the data rows, converted where the scheme says so.
  std::vector<std::vector<QString>> celdas(static_cast<std::size_t>(n));
  std::vector<std::vector<CeldaHoja>> guardadas(static_cast<std::size_t>(n));
  for (int d = 1; d <= n; ++d) {
    const auto r = static_cast<std::size_t>(primera + d - 1);
    auto& fila = celdas[static_cast<std::size_t>(d - 1)];
    auto& guardada = guardadas[static_cast<std::size_t>(d - 1)];
    for (int c = 1; c <= k; ++c) {
      CeldaHoja celda = hoja.Celda(r, static_cast<std::size_t>(c));
      QString texto;
      switch (esq->conversion[static_cast<std::size_t>(c - 1)]) {
        case ConversionCelda::Ninguna:
          if (celda.tipo == CeldaHoja::Tipo::Numero)
            texto = Q(FormatoMascara(celda.numero, esq->mascaraImportar));
          else if (celda.tipo == CeldaHoja::Tipo::Texto)
            texto = Q(FormatoMascaraTexto(celda.texto, esq->mascaraImportar));
          break;
        case ConversionCelda::Simple: {
          auto v = NumeroCelda(celda);
          auto s = v ? ASimple(*v) : std::nullopt;
          if (!s) {
            FallaAbrir();
            return;
          }
          celda = CeldaHoja::DeNumero(*s);
          texto = Q(FormatoMascara(*s, esq->mascaraImportar, Precision::Simple));
          break;
        }
        case ConversionCelda::Doble: {
          auto v = celda.EsVacia() ? std::optional<double>(0.0) : NumeroCelda(celda);
          if (!v) {
            FallaAbrir();
            return;
          }
          celda = CeldaHoja::DeNumero(*v);
          texto = Q(FormatoMascara(*v, esq->mascaraImportar));
          break;
        }
      }
      fila.push_back(texto);
      guardada.push_back(std::move(celda));
    }
  }

  Ejecutar(e, esq->antesImportar);
  FijarNumDatos(e, n);
  RegistrosLeidos() = static_cast<std::int16_t>(m);
  if (anno) {
    e.grid->SetAnnoInicio(*anno);
    PonerCaja(e, "txtanno", TextoEtiqueta(static_cast<long long>(*anno)));
  }
  e.grid->CargarFilas(celdas);
  if (anno) {
    // An import writes the year labels as plain digits; the grid's own
    // relabelling puts the blank back later.
    for (int d = 1; d <= n; ++d)
      e.grid->SetTextMatrix(d, 0, QString::fromStdString(std::to_string(*anno + d - 1)));
  }
  if (esq->hoja == DisposicionHoja::UltimaIsoyeta && m > 0)
    PonerCaja(e, "txtUltimaIsoyeta", textoIsoyeta);
  if (esq->hoja == DisposicionHoja::FilaMargen && m > 0) {
    PonerCaja(e, "txtho", textoHo);
    PonerCaja(e, "txtvo", textoVo);
  }
  if (e.guardarCelda)
    for (int d = 1; d <= n; ++d)
      for (int c = 1; c <= k; ++c)
        e.guardarCelda(d, c, guardadas[static_cast<std::size_t>(d - 1)][static_cast<std::size_t>(c - 1)]);
  Ejecutar(e, esq->finalImportar);
}

}  // namespace pluvi
