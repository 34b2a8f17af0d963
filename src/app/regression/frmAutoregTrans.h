#pragma once
// The log-transformed AR(1) screen is the plain screen's class with its log
// flag set.
#include "app/regression/frmAutoregresivo.h"
