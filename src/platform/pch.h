#pragma once
#include "engine/pch.h"
