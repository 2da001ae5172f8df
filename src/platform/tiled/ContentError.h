#pragma once
// The content error type is shared by every loader.
#include "platform/core/ContentError.h"
