#pragma once
// The controls of the thyroid form that its report reads, bound by name when the form is built
// (so a name the report needs fails at the form's creation, never in a report).

#include "Form_Tireoide.h"

struct TFormTireoide::ControlesDoLaudo {
};
