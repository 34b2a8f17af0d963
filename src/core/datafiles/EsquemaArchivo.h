#pragma once
// The file scheme of every grid screen, in one table: what its data file
// holds, the texts of its dialogs, how a load and a spreadsheet import fill
// its grid, and which of the screen's own procedures run around them.
//
// The clearing and follow-up steps are named by the screen procedure they
// run. Three names are understood by the file procedures themselves:
//   "IniciarGrid"       the screen's data-entry grid is rebuilt empty;
//   "LimpiarCalculado"  the screen's calculated flag is cleared (a screen
//                       procedure of that name);
//   "Foco:<control>"    the focus goes to the named control.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/datafiles/ArchivoDatos.h"
#include "core/datafiles/HojaCalculo.h"

namespace pluvi {

inline constexpr std::string_view kTituloCrear = "Ubicar directorio y escribir el nombre archivo a crear";
inline constexpr std::string_view kTituloAccesar = "Seleccionar el archivo a cargar";
inline constexpr std::string_view kTituloExcel = "Seleccionar el archivo a cargar";
// Workbook filter, Qt form (extensions also in the other case).
inline constexpr std::string_view kFiltroExcel =
    "Libros de Excel (*.xls *.XLS *.xlsx *.XLSX);;Archivos de Excel 97-2003 (*.xls *.XLS);;"
    "Archivos de Excel 07-2010 (*.xlsx *.XLSX)";

inline constexpr std::string_view kPasoIniciarGrid = "IniciarGrid";
inline constexpr std::string_view kPasoLimpiarCalculado = "LimpiarCalculado";
inline constexpr std::string_view kPrefijoFoco = "Foco:";

inline constexpr std::string_view kErrorGuardar = "Error desconocido al salvar el archivo ";
inline constexpr std::string_view kErrorAbrir = "Error desconocido al abrir el archivo ";

// The record after the data rows, on three kinds of file.
enum class RegistroFinal {
  Ninguno,
  AnnoInicio,     // ".Q": the start year (one value)
  UltimaIsoyeta,  // ".IA": the value of the last isohyet, then 0
  Margen,         // ".LHV": 0, then the bank depth and the bank velocity
};

// How the first worksheet is laid out.
enum class DisposicionHoja {
  Plana,          // row r is data row r, columns A.. to grid columns 1..
  AnnoEnA1,       // A1 the start year, the flows from row 2
  UltimaIsoyeta,  // the last row taken holds the last isohyet in column A
  FilaMargen,     // row 1: B1 bank depth, C1 bank velocity; segments from row 2
};

// The cells a layout reads apart from the series (the start year A1, the
// bank row's B1 and C1, the last isohyet in column A of the last row): an
// import checks them as it checks the series' cells.
FilasAparte FilasAparteDe(DisposicionHoja hoja);

// What an import does with a cell before keeping it.
enum class ConversionCelda {
  Ninguna,  // kept as the sheet gives it (number or text)
  Simple,   // must be a number; kept in single precision
  Doble,    // must be a number (an empty cell reads 0); double precision
};

// Record field j fills grid data column j (1..Campos()) on a load and an
// import. Row labels are the grid's own (its configuration record).
enum class TrasRechazo { Termina, Sigue, Falla };

struct EsquemaArchivo {
  std::string pantalla;           // screen class
  std::string serie;              // what the series is
  std::string extension;          // ".X"
  std::string descripcionCrear;   // save-dialog filter description
  std::string descripcionAccesar; // open-dialog filter description
  TipoRegistro registro = TipoRegistro::Valor;
  int capacidadGuardar = 1500;    // most data rows a save accepts
  int capacidadImportar = 1500;   // most worksheet rows an import takes
  RegistroFinal registroFinal = RegistroFinal::Ninguno;
  std::string mascaraCarga = "#0.0#######";
  std::string mascaraImportar = "0.0#######";
  DisposicionHoja hoja = DisposicionHoja::Plana;
  std::array<ConversionCelda, 4> conversion{ConversionCelda::Ninguna, ConversionCelda::Ninguna,
                                            ConversionCelda::Ninguna, ConversionCelda::Ninguna};
  std::vector<std::string> antesCarga;           // before the open dialog
  std::vector<std::string> despuesDialogoCarga;  // after it, before the file is read
  std::vector<std::string> finalCarga;           // after the grid is filled
  std::vector<std::string> antesImportar;        // before the workbook dialog
  std::vector<std::string> finalImportar;        // after the grid is filled
  std::vector<std::string> preparacionGuardar;   // run after the save dialog
  std::string textoExcel = "&Excel";             // caption of the import button
  // What a save does when its preparation refuses a grid that fits the
  // capacity: end there (the screen gave its own message), go on writing
  // (the seasonal screen's incomplete years), or fail with the save's
  // message (the storm screen's partial time of 0).
  TrasRechazo trasRechazo = TrasRechazo::Termina;

  int Campos() const { return CamposRegistro(registro); }
  // Dialog filters in Qt form, matching the extension in either case:
  // "Valores X (*.X *.x)".
  std::string FiltroCrear() const;
  std::string FiltroAccesar() const;
};

// Every grid screen's scheme, one entry per screen.
const std::vector<EsquemaArchivo>& Esquemas();
// The scheme of a screen, or null for a screen without a data-entry grid.
const EsquemaArchivo* BuscarEsquema(std::string_view pantalla);

// Qt filter of one description and extension.
std::string FiltroQt(std::string_view descripcion, std::string_view extension);

}  // namespace pluvi
