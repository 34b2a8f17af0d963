#pragma once
// The data-entry grid of the calculation screens: one constant record per
// screen (columns, titles, widths, visible rows, row labels, editor tooltip,
// too-few-data cursor, place), the row-label schemes and the start year of
// the year-labelled screens. No toolkit here: sizes are in twips.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pluvi {

enum class EsquemaEtiqueta { Ordinal, Mes, Anno };

// Where the grid and its editor lie.
enum class ContenedorGrid {
  Ventana,            // the window itself
  PaginaTab1,         // first page of the tab control SSTab1
  PaginaTab3,         // third page of SSTab1
  Frame4PaginaTab1,   // the frame Frame4 on the first page of SSTab1
};

inline constexpr std::string_view kTooltipA = "Para ingresar o modificar datos, presionar Enter";
inline constexpr std::string_view kTooltipB = "Para ingresar dato presionar Enter";
inline constexpr std::string_view kMarcadorActual = "[->]";  // the cursor is on the entry row
inline constexpr std::string_view kMarcadorFuera = "[?]";    // it is elsewhere
inline constexpr std::string_view kPistaEdicion =
    "Para introducir o modificar datos, digitarlos y luego presionar ENTER";

inline constexpr int kAnchoEtiquetaTwips = 700;  // label column
inline constexpr int kAltoTitulosTwips = 340;    // title row
inline constexpr int kMargenAnchoTwips = 300;    // added to the column widths
inline constexpr int kFilasSobreActual = 12;     // rows kept above the cursor after Enter
inline constexpr int kFilaLatitud = 13;          // row after the twelfth month

struct ConfiguracionGrid {
  std::string_view pantalla;            // window class name
  int columnas;                         // C, label column included (2..5)
  std::array<std::string_view, 5> titulos;  // C titles, label column first
  int anchoDatoTwips;                   // W, every data column
  int filasVisibles;                    // K
  EsquemaEtiqueta esquema;
  std::string_view tooltip;             // of the editor txtt
  int minimoDatos;                      // N of MenorQueNCeldas; 0 = none
  int izquierdaTwips;                   // place of grdt in its container
  int arribaTwips;
  ContenedorGrid contenedor;
  bool primeroEnTab;                    // grdt holds the focus when the window opens
  bool ocultoAlInicio;                  // hidden until the screen shows it
  bool entregaLatitud;                  // Enter ending on row 13 focuses cobLatitud
  std::string_view separadorMenu;       // object name of the popup's separator

  int AnchoTotalTwips() const {
    return kAnchoEtiquetaTwips + (columnas - 1) * anchoDatoTwips + kMargenAnchoTwips;
  }
};

// The 37 grid screens.
const std::vector<ConfiguracionGrid>& TablaConfiguracionGrid();
// The record of a screen, or null for a screen without a data-entry grid.
const ConfiguracionGrid* BuscarConfiguracionGrid(std::string_view pantalla);

// Month name of data row n (1 "Ene" ... 12 "Dic", 13 "Ene" again).
std::string_view NombreMes(long long fila);

// Label of data row n (1, 2, ...) by the scheme; the year scheme counts from
// the start year.
std::string EtiquetaFila(EsquemaEtiqueta esquema, long long fila, int annoInicio);

// Start year from the text of the year box: leading-number reading, nearest
// integer with a half going to the even neighbour. Nothing when the number
// does not fit a 16-bit year (or cannot be read at all).
std::optional<std::int16_t> AnnoInicioDeTexto(std::string_view texto);

}  // namespace pluvi
