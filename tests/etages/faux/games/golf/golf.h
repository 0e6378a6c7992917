#pragma once
#include "core/table.h"
#include "games/champ/champ.h"
#include <QWidget>
