#pragma once
// The form engine: the screen definitions, the form run, the field editor
// and the field checks. Commands define their screens and call run_form; the
// rest is here for the engine's own parts and its tests.
#include "forms/field_editor.h"
#include "forms/field_validation.h"
#include "forms/form_run.h"
#include "forms/form_run_state.h"
#include "forms/screen_def.h"
