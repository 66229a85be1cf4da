#pragma once
#include <orvanta/window_kit/window_owner.h>
