#pragma once

namespace Kestrune {

void BuildLoginScene();
void BuildLoadDataScene();
void BuildLoadBarScene();
void BuildOptionsScene();
void BuildSignInSampleScene();

/// The living view behind the title and the options, with its camera: horses in a meadow, right of the middle.
void BuildTitleView();

}  // namespace Kestrune
