#pragma once
#include "games/golf/golf.h"
