#pragma once
  #  include "orvanta/module_frame/module_window.h"
