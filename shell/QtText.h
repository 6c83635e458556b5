#pragma once

// The shell's texts use the forms helpers.

#include "forms/QtText.h"
