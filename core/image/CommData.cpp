/*
 * Defines the single global memory image, zero-filled before first use.
 */
#include "core/image/CommData.h"

CommImage gCommData{};
