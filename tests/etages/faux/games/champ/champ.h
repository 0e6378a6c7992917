#pragma once
#include "core/table.h"
