/*
 * Holds the fixed table that ties each calculation screen's window name to its caption and to a
 * function that builds it, and finds a row by name. Crear is instantiated once per screen class,
 * so the table stores plain functions and no window exists until one of them is called.
 * CatalogoPantallas owns the table and hands out a reference to it; BuscarPantalla walks that same
 * table and returns a pointer into it. The Pantalla constructor comes back here for its caption,
 * so a row's name must be exactly the name the screen passes to that constructor.
 */
#include "app/shell/Catalogo.h"

#include "app/distributions/frmDisGamma2par.h"
#include "app/distributions/frmDisGamma3par.h"
#include "app/distributions/frmDisGumbel.h"
#include "app/distributions/frmDisLogGumbel.h"
#include "app/distributions/frmDisLogNormal2.h"
#include "app/distributions/frmDisLogNormal3.h"
#include "app/distributions/frmDisLogPearson3.h"
#include "app/distributions/frmDisNormal.h"
#include "app/evapotranspiration/frmBalanceHidro.h"
#include "app/evapotranspiration/frmBlaneyCriddle.h"
#include "app/evapotranspiration/frmHargreaves.h"
#include "app/evapotranspiration/frmPenman.h"
#include "app/evapotranspiration/frmThornthwaite.h"
#include "app/maxflows/frmQmaxGumbel.h"
#include "app/maxflows/frmQmaxMacMath.h"
#include "app/maxflows/frmQmaxMacMathDyckPeschke.h"
#include "app/maxflows/frmQmaxNash.h"
#include "app/maxflows/frmQmaxRacDyckPeschke.h"
#include "app/maxflows/frmQmaxRacional.h"
#include "app/precipitation/frmAforoCorren.h"
#include "app/precipitation/frmAnalisisTor.h"
#include "app/precipitation/frmBell.h"
#include "app/precipitation/frmDyckPeschkeImax.h"
#include "app/precipitation/frmIntensidadMax.h"
#include "app/precipitation/frmIsoyeta.h"
#include "app/precipitation/frmPromArit.h"
#include "app/precipitation/frmThiessen.h"
#include "app/regression/frmAutoregTrans.h"
#include "app/regression/frmAutoregresivo.h"
#include "app/regression/frmEjRegSimple.h"
#include "app/regression/frmRegMul2Var.h"
#include "app/regression/frmRegMul3Var.h"
#include "app/regression/frmRegPoli2Gra.h"
#include "app/regression/frmRegPoli3Gra.h"
#include "app/regression/frmRegreLineal.h"
#include "app/statistics/frmCurvaDuracion.h"
#include "app/statistics/frmDistriFre.h"
#include "app/statistics/frmParEstAgru.h"
#include "app/statistics/frmParamEsta.h"
#include "app/statistics/frmVariacionEsta.h"

namespace pluvi {
namespace {
// Gives every screen class a builder with one common signature, so different classes fit in the
// same column of the table. T needs a constructor callable without arguments and must convert to
// Pantalla*. It also has to be a complete type at this point, which is why the full header of each
// screen is included above rather than a forward declaration.
template <class T>
Pantalla* Crear() {
  // The new screen has no parent here and the raw pointer goes to the caller. The Pantalla
  // constructor sets WA_DeleteOnClose, so closing the window also deletes it; code that keeps the
  // pointer must not use it after that.
  return new T();
}
}  // namespace

// The table is built on the first call, not at program start, so it is ready whenever it is asked
// for, even from another static initializer. Later calls return the same object.
const std::vector<EntradaCatalogo>& CatalogoPantallas() {
  // Each row gives name, caption and builder, in the field order of EntradaCatalogo. The compiler
  // does not compare the name with the class given to Crear: a row named "frmBell" with
  // Crear<frmThiessen> would compile and build the wrong screen, so change both together. Names
  // stay in plain ASCII because BuscarPantalla reads them as Latin-1, while captions hold accents
  // and are decoded as UTF-8. Filling the table must not construct a screen, since its constructor
  // calls back into this function while the static is still being initialized.
  static const std::vector<EntradaCatalogo> catalogo = {
      {"frmParamEsta", "Cálculo de parámetros estadísticos, comunes y con momentos lineales", Crear<frmParamEsta>},
      {"frmParEstAgru", "Cálculo de parámetros estadísticos agrupando datos", Crear<frmParEstAgru>},
      {"frmDistriFre", "Cálculo de la distribución de frecuencia de una muestra", Crear<frmDistriFre>},
      {"frmVariacionEsta", "Curva de variación estacional", Crear<frmVariacionEsta>},
      {"frmCurvaDuracion", "Análisis de frecuencia de caudales, a través de la curva de duración", Crear<frmCurvaDuracion>},
      {"frmDisNormal", "Ajuste de una serie de datos a la distribución Normal", Crear<frmDisNormal>},
      {"frmDisLogNormal2", "Ajuste de una serie de datos a la distribución log-Normal de 2 parámetros", Crear<frmDisLogNormal2>},
      {"frmDisLogNormal3", "Ajuste de una serie de datos a la distribución log-Normal de 3 parámetros", Crear<frmDisLogNormal3>},
      {"frmDisGamma2par", "Ajuste de una serie de datos a la distribución Gamma de 2 parámetros", Crear<frmDisGamma2par>},
      {"frmDisGamma3par", "Ajuste de una serie de datos a la distribución Gamma de 3 parámetros", Crear<frmDisGamma3par>},
      {"frmDisLogPearson3", "Ajuste de una serie de datos a la distribución log-Pearson tipo III", Crear<frmDisLogPearson3>},
      {"frmDisGumbel", "Ajuste de una serie de datos a la distribución Gumbel", Crear<frmDisGumbel>},
      {"frmDisLogGumbel", "Ajuste de una serie de datos a la distribución log-Gumbel o distribución de Fréchet", Crear<frmDisLogGumbel>},
      {"frmRegreLineal", "Cálculos con ecuaciones de regresión lineal simple, admite valores negativos o 0", Crear<frmRegreLineal>},
      {"frmEjRegSimple", "Cálculos con ecuaciones de Regresión Simple", Crear<frmEjRegSimple>},
      {"frmRegMul2Var", "Cálculos con ecuaciones de Regresión Múltiple, con 2 variables independientes", Crear<frmRegMul2Var>},
      {"frmRegMul3Var", "Cálculos con ecuaciones de regresión múltiple, con 3 variables independientes", Crear<frmRegMul3Var>},
      {"frmRegPoli2Gra", "Cálculos con ecuaciones de regresión polinomial de 2° grado", Crear<frmRegPoli2Gra>},
      {"frmRegPoli3Gra", "Cálculos con ecuaciones de regresión polinomial de 3er grado", Crear<frmRegPoli3Gra>},
      {"frmAutoregresivo", "Generación estocástica de series anuales con modelo Autoregresivo de Primer Orden AR(1)", Crear<frmAutoregresivo>},
      {"frmAutoregTrans", "Generación estocástica de series anuales con modelo Autoregresivo de Primer Orden AR(1), con transformación logaritmica", Crear<frmAutoregTrans>},
      {"frmAnalisisTor", "Análisis de una tormenta y cálculo de la intensidad maxima", Crear<frmAnalisisTor>},
      {"frmIntensidadMax", "Cálculo de la intensidad máxima de diseño para una duración y período de retorno dado", Crear<frmIntensidadMax>},
      {"frmDyckPeschkeImax", "Calcular la ecuación de Imáx a partir de datos máx diarios utilizando el criterio de Grobe, conocido como de Dyck y Peschke", Crear<frmDyckPeschkeImax>},
      {"frmBell", "Calcular la ecuación de Imáx a partir de datos de P máx diarios utilizando el criterio de Frederich Bell", Crear<frmBell>},
      {"frmPromArit", "Cálculo de la precipitación promedio por el método del promedio aritmético", Crear<frmPromArit>},
      {"frmThiessen", "Cálculo de la precipitación promedio por el método de Thiessen", Crear<frmThiessen>},
      {"frmIsoyeta", "Cálculo de la precipitación promedio por el método de las isoyetas", Crear<frmIsoyeta>},
      {"frmAforoCorren", "Aforo con correntómetro o molinete", Crear<frmAforoCorren>},
      {"frmQmaxRacional", "Cálculo del caudal máximo utilizando el método Racional", Crear<frmQmaxRacional>},
      {"frmQmaxRacDyckPeschke", "Cálculo del caudal máximo utilizando el método racional con Dyck y Peschke", Crear<frmQmaxRacDyckPeschke>},
      {"frmQmaxMacMath", "Cálculo del caudal máximo utilizando el método de Mac Math", Crear<frmQmaxMacMath>},
      {"frmQmaxMacMathDyckPeschke", "Cálculo del caudal máximo utilizando el método de Mac Math con Dyck y Peschke", Crear<frmQmaxMacMathDyckPeschke>},
      {"frmQmaxGumbel", "Cálculo de caudal de diseño utilizando la distribución Gumbel", Crear<frmQmaxGumbel>},
      {"frmQmaxNash", "Cálculo del caudal de diseño utilizando el método estadístico propuesto por Nash", Crear<frmQmaxNash>},
      {"frmThornthwaite", "Cálculo de la evapotranspiración potencial por el método de Thornthwaite", Crear<frmThornthwaite>},
      {"frmBlaneyCriddle", "Cálculo de la evapotranspiración potencial por el método de Blaney_Criddle modificado por la FAO", Crear<frmBlaneyCriddle>},
      {"frmPenman", "Cálculo de la evapotranspiración potencial por el método de Penman modificado por la FAO", Crear<frmPenman>},
      {"frmHargreaves", "Cálculo de la evapotranspiración potencial por el método de Hargreaves", Crear<frmHargreaves>},
      {"frmBalanceHidro", "Cálculo del balance hídrico por el método de Thornthwaite", Crear<frmBalanceHidro>},
  };
  // Returned by reference and const: rows are never added or moved after construction, so pointers
  // to them stay valid until the program ends.
  return catalogo;
}

// Returns the row whose name equals nombre, or null when there is none, so callers test the result
// before using it. The comparison is exact and case-sensitive: "frmBell" finds its row, "frmbell"
// and an empty name find nothing.
const EntradaCatalogo* BuscarPantalla(const QString& nombre) {
  // A linear scan that stops at the first match: "frmDistriFre", the third row, takes three
  // comparisons. Were a name entered twice, the later row could not be reached from here. The loop
  // variable has to be a reference, because its address is returned; a copy would leave the caller
  // with a dangling pointer.
  for (const auto& e : CatalogoPantallas())
    if (nombre == QLatin1String(e.nombre)) return &e;
  // An unknown name is an ordinary result, without message or assertion; the Pantalla constructor
  // then simply leaves the title unset.
  return nullptr;
}

}  // namespace pluvi
