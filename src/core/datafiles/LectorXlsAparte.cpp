// A .xls workbook read in a process of its own: the reader follows offsets
// and lengths that a damaged or hostile file sets; run in a child process
// with a time and a memory limit, any fault of it ends the child only, and
// the program reports a file it cannot open.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/datafiles/HojaCalculo.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define PLUVINORA_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define PLUVINORA_SANITIZER 1
#endif
#endif

namespace pluvi {
namespace {

// The stream the reader process writes:
//   "PLUVINORA-XLS 3\n"  "E <state>\n"
//   when the state is Danado or Demasiado: "R <bytes>\n<the bytes>", what is
//   damaged or too large (possibly nothing), at most kMaximoDetalle bytes
//   when the state is Bien: "F <rows> <columns>\n", then each cell by rows:
//     "V\n" (empty) | "N <number>\n" | "T <bytes>\n<the bytes>"
//     | "D <bytes>\n<the bytes>" (a date or time) | "S <bytes>\n<the bytes>" (a formula not calculated)
//   then "M <row> <column>\n", the first cell holding something past the rows
//   read (0 0 for none)
//   "FIN\n"
constexpr std::string_view kCabecera = "PLUVINORA-XLS 3\n";
constexpr std::size_t kMaximoDetalle = 1024;
constexpr std::string_view kFin = "FIN\n";
// Most rows and columns the reader process is ever asked for.
constexpr std::uint64_t kMaximoFilasLector = 1u << 20;
constexpr std::uint64_t kMaximoColumnasLector = 256;

template <typename T>
bool LeerEntero(std::string_view t, T& v) {
  if (t.empty()) return false;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

// Reads the stream front to back; every step checks what is left.
class Decodificador {
 public:
  explicit Decodificador(std::string_view s) : s_(s) {}
  bool Literal(std::string_view l) {
    if (s_.substr(0, l.size()) != l) return false;
    s_.remove_prefix(l.size());
    return true;
  }
  // Up to the next newline (which is consumed), at most 64 bytes.
  std::optional<std::string_view> Linea() {
    const auto fin = s_.substr(0, 65).find('\n');
    if (fin == std::string_view::npos) return std::nullopt;
    const auto l = s_.substr(0, fin);
    s_.remove_prefix(fin + 1);
    return l;
  }
  std::optional<std::string_view> Bytes(std::uint64_t n) {
    if (n > s_.size()) return std::nullopt;
    const auto b = s_.substr(0, static_cast<std::size_t>(n));
    s_.remove_prefix(static_cast<std::size_t>(n));
    return b;
  }
  // A line "<prefijo><a> <b>\n" of two whole numbers.
  std::optional<std::pair<std::uint64_t, std::uint64_t>> DosEnteros(std::string_view prefijo) {
    if (!Literal(prefijo)) return std::nullopt;
    const auto l = Linea();
    if (!l) return std::nullopt;
    const auto blanco = l->find(' ');
    std::uint64_t a = 0, b = 0;
    if (blanco == std::string_view::npos || !LeerEntero(l->substr(0, blanco), a) ||
        !LeerEntero(l->substr(blanco + 1), b))
      return std::nullopt;
    return std::pair{a, b};
  }
  bool Vacio() const { return s_.empty(); }

 private:
  std::string_view s_;
};

bool ConDetalle(HojaLeida::Estado e) { return e == HojaLeida::Estado::Danado || e == HojaLeida::Estado::Demasiado; }

bool EscribirTodo(int fd, std::string_view s) {
  while (!s.empty()) {
    const ssize_t n = ::write(fd, s.data(), s.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    s.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Starts the reader process on the file and collects its standard output.
// Nothing when it could not start, crashed, ended with an error, exceeded a
// limit or wrote more than the options allow.
std::optional<std::string> EjecutarLector(const std::string& ruta, const OpcionesHoja& op) {
  std::vector<std::string> args = {op.lectorXls, kArgumentoLectorXls, ruta, std::to_string(op.maximoFilas),
                                   std::to_string(op.columnas), std::to_string(op.maximoParte)};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int segundos = op.segundosLector > 0 ? op.segundosLector : 1;
  const rlim_t memoria = static_cast<rlim_t>(op.memoriaLector);

  int tubo[2];
  if (::pipe2(tubo, O_CLOEXEC) != 0) return std::nullopt;
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(tubo[0]);
    ::close(tubo[1]);
    return std::nullopt;
  }
  if (pid == 0) {
    // The child, until exec: async-signal-safe calls only.
    const int nulo = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (nulo >= 0) {
      ::dup2(nulo, STDIN_FILENO);
      ::dup2(nulo, STDERR_FILENO);
    }
    if (::dup2(tubo[1], STDOUT_FILENO) < 0) ::_exit(127);
    ::close_range(3, ~0u, 0);
    sigset_t ninguna;
    ::sigemptyset(&ninguna);
    ::sigprocmask(SIG_SETMASK, &ninguna, nullptr);
    struct sigaction defecto {};
    defecto.sa_handler = SIG_DFL;
    ::sigaction(SIGPIPE, &defecto, nullptr);
    struct rlimit l {};
    ::setrlimit(RLIMIT_CORE, &l);  // a crash leaves no core file
#ifndef PLUVINORA_SANITIZER
    // (A sanitizer's shadow memory needs far more address space than any limit.)
    if (memoria > 0) {
      l.rlim_cur = l.rlim_max = memoria;
      ::setrlimit(RLIMIT_AS, &l);
    }
#endif
    l.rlim_cur = static_cast<rlim_t>(segundos);
    l.rlim_max = static_cast<rlim_t>(segundos) + 1;
    ::setrlimit(RLIMIT_CPU, &l);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(tubo[1]);

  using Reloj = std::chrono::steady_clock;
  const auto limite = Reloj::now() + std::chrono::seconds(segundos);
  auto restanMs = [&] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(limite - Reloj::now()).count();
  };
  std::string salida;
  bool bien = true;
  std::vector<char> buf(1 << 16);
  for (;;) {
    const auto resta = restanMs();
    if (resta <= 0) {
      bien = false;  // out of time
      break;
    }
    pollfd p{tubo[0], POLLIN, 0};
    const int r = ::poll(&p, 1, static_cast<int>(std::min<long long>(resta, 1000)));
    if (r < 0 && errno != EINTR) {
      bien = false;
      break;
    }
    if (r <= 0) continue;
    const ssize_t n = ::read(tubo[0], buf.data(), buf.size());
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      bien = false;
      break;
    }
    if (n == 0) break;  // the child closed its output
    if (salida.size() + static_cast<std::size_t>(n) > op.maximoParte) {
      bien = false;  // more than any sheet of the bounds needs
      break;
    }
    salida.append(buf.data(), static_cast<std::size_t>(n));
  }
  ::close(tubo[0]);

  // The child has closed its output; it must also end within the time.
  if (!bien) ::kill(pid, SIGKILL);
  int estado = 0;
  for (;;) {
    const pid_t w = ::waitpid(pid, &estado, bien ? WNOHANG : 0);
    if (w == pid) break;
    if (w < 0) {
      if (errno == EINTR) continue;
      bien = false;
      break;
    }
    if (restanMs() <= 0) {
      bien = false;
      ::kill(pid, SIGKILL);
      continue;  // and wait for it without WNOHANG
    }
    ::usleep(2000);
  }
  if (!bien || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0) return std::nullopt;
  return salida;
}

}  // namespace

std::string CodificarHoja(const HojaLeida& hoja) {
  std::string s(kCabecera);
  s += "E " + std::to_string(static_cast<int>(hoja.estado)) + "\n";
  if (ConDetalle(hoja.estado)) {
    const std::string_view detalle = std::string_view(hoja.danado).substr(0, kMaximoDetalle);
    s += "R " + std::to_string(detalle.size()) + "\n";
    s += detalle;
  }
  if (hoja.Bien()) {
    // (With no rows, as wide as the column of the cell past them.)
    const std::size_t columnas = hoja.filas.empty() ? hoja.columnaMasAlla : hoja.filas.front().size();
    s += "F " + std::to_string(hoja.filas.size()) + " " + std::to_string(columnas) + "\n";
    for (const auto& fila : hoja.filas) {
      for (std::size_t c = 0; c < columnas; ++c) {
        const CeldaHoja vacia;
        const CeldaHoja& celda = c < fila.size() ? fila[c] : vacia;
        switch (celda.tipo) {
          case CeldaHoja::Tipo::Vacia:
            s += "V\n";
            break;
          case CeldaHoja::Tipo::Numero: {
            char num[64];
            const auto r = std::to_chars(num, num + sizeof num, celda.numero);  // shortest exact form
            s += "N ";
            s.append(num, r.ptr);
            s += "\n";
            break;
          }
          case CeldaHoja::Tipo::Texto:
          case CeldaHoja::Tipo::Fecha:
          case CeldaHoja::Tipo::SinCalcular: {
            const char* marca = celda.tipo == CeldaHoja::Tipo::Texto   ? "T "
                                : celda.tipo == CeldaHoja::Tipo::Fecha ? "D "
                                                                       : "S ";
            s += marca + std::to_string(celda.texto.size()) + "\n";
            s += celda.texto;
            break;
          }
        }
      }
    }
    s += "M " + std::to_string(hoja.filaMasAlla) + " " + std::to_string(hoja.columnaMasAlla) + "\n";
  }
  s += kFin;
  return s;
}

std::optional<HojaLeida> DecodificarHoja(std::string_view salida, const OpcionesHoja& opciones) {
  Decodificador d(salida);
  if (!d.Literal(kCabecera) || !d.Literal("E ")) return std::nullopt;
  const auto e = d.Linea();
  int estado = -1;
  if (!e || !LeerEntero(*e, estado) || estado < 0 || estado > static_cast<int>(HojaLeida::Estado::Antiguo))
    return std::nullopt;
  HojaLeida hoja;
  hoja.estado = static_cast<HojaLeida::Estado>(estado);
  if (ConDetalle(hoja.estado)) {
    std::uint64_t n = 0;
    if (!d.Literal("R ")) return std::nullopt;
    const auto l = d.Linea();
    if (!l || !LeerEntero(*l, n) || n > kMaximoDetalle) return std::nullopt;
    const auto detalle = d.Bytes(n);
    if (!detalle) return std::nullopt;
    hoja.danado = std::string(*detalle);
  }
  if (hoja.Bien()) {
    const auto tamano = d.DosEnteros("F ");
    if (!tamano) return std::nullopt;
    const auto [filas, columnas] = *tamano;
    // The rows and columns asked for, no more: every row has the asked
    // number of cells, as the in-process readers give them.
    if (filas > opciones.maximoFilas || columnas > opciones.columnas) return std::nullopt;
    // Each cell takes at least two bytes of the stream.
    if (filas * columnas > salida.size() / 2) return std::nullopt;
    hoja.filas.assign(static_cast<std::size_t>(filas), std::vector<CeldaHoja>(opciones.columnas));
    for (auto& fila : hoja.filas) {
      for (std::size_t c = 0; c < columnas; ++c) {
        const auto l = d.Linea();
        if (!l || l->empty()) return std::nullopt;
        if (*l == "V") continue;
        if (l->size() < 3 || (*l)[1] != ' ') return std::nullopt;
        const std::string_view valor = l->substr(2);
        if ((*l)[0] == 'N') {
          double v = 0;
          const auto r = std::from_chars(valor.data(), valor.data() + valor.size(), v);
          // Only finite numbers are written (others travel as error text).
          if (r.ec != std::errc() || r.ptr != valor.data() + valor.size() || !std::isfinite(v))
            return std::nullopt;
          fila[c] = CeldaHoja::DeNumero(v);
        } else if ((*l)[0] == 'T' || (*l)[0] == 'D' || (*l)[0] == 'S') {
          std::uint64_t n = 0;
          // A text has characters; a date or a formula may come without.
          if (!LeerEntero(valor, n) || (n == 0 && (*l)[0] == 'T')) return std::nullopt;
          const auto texto = d.Bytes(n);
          if (!texto) return std::nullopt;
          std::string t(*texto);
          fila[c] = (*l)[0] == 'T'   ? CeldaHoja::DeTexto(std::move(t))
                    : (*l)[0] == 'D' ? CeldaHoja::DeFecha(std::move(t))
                                     : CeldaHoja::DeFormula(std::move(t));
        } else {
          return std::nullopt;
        }
      }
    }
    // The first cell past the rows read: below them, within the columns.
    const auto masAlla = d.DosEnteros("M ");
    if (!masAlla) return std::nullopt;
    const auto [fm, cm] = *masAlla;
    if ((fm == 0) != (cm == 0) || (fm != 0 && (fm <= filas || fm > kMaximoFilasLector || cm > columnas)))
      return std::nullopt;
    hoja.filaMasAlla = static_cast<std::size_t>(fm);
    hoja.columnaMasAlla = static_cast<std::size_t>(cm);
  }
  if (!d.Literal(kFin) || !d.Vacio()) return std::nullopt;
  return hoja;
}

HojaLeida LeerHojaXlsAparte(const std::string& ruta, const OpcionesHoja& opciones) {
  if (auto rechazo = RevisarArchivoXls(ruta, opciones)) return std::move(*rechazo);
  HojaLeida hoja;
  if (opciones.lectorXls.empty()) {
    hoja.estado = HojaLeida::Estado::NoSeAbre;
    return hoja;
  }
  const auto salida = EjecutarLector(ruta, opciones);
  std::optional<HojaLeida> leida;
  if (salida) leida = DecodificarHoja(*salida, opciones);
  if (!leida) {
    // Crashed, past its time or memory, or wrote what does not decode: only
    // a workbook built to break a reader does that.
    hoja.estado = HojaLeida::Estado::Danado;
    hoja.danado = "su lectura se detuvo antes de terminar";
    return hoja;
  }
  return std::move(*leida);
}

std::optional<int> AtenderLectorXls(int argc, char** argv) {
  if (argc < 2 || !argv[1] || std::string_view(argv[1]) != kArgumentoLectorXls) return std::nullopt;
  OpcionesHoja op;
  std::uint64_t filas = 0, columnas = 0, parte = 0;
  if (argc != 6 || !LeerEntero(std::string_view(argv[3]), filas) ||
      !LeerEntero(std::string_view(argv[4]), columnas) || !LeerEntero(std::string_view(argv[5]), parte) ||
      filas > kMaximoFilasLector || columnas > kMaximoColumnasLector)
    return 2;
  op.maximoFilas = static_cast<std::size_t>(filas);
  op.columnas = static_cast<std::size_t>(columnas);
  op.maximoParte = parte;
  struct rlimit sinCore {};
  ::setrlimit(RLIMIT_CORE, &sinCore);
  const std::string s = CodificarHoja(LeerHojaXls(argv[2], op));
  return EscribirTodo(STDOUT_FILENO, s) ? 0 : 3;
}

}  // namespace pluvi
