#pragma once

#include "scenes/cross_country/cross_course.h"
#include "scenes/scenery/landscape.h"

namespace Kestrune {

/// Paints and plants the country that a course is named after, and puts up its rails, arches, fences and crowds.
void DressCrossCourse(Landscape& land, const CrossCourse& course);

}  // namespace Kestrune
