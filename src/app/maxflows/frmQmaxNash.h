#pragma once
// The Nash flood-frequency screen is the Gumbel screen's class with its Nash
// flag set.
#include "app/maxflows/frmQmaxGumbel.h"
