#pragma once

namespace Kestrune {

class Object;

/// The people and the dogs on show, for artists. Both rows stand across their parent's origin and face -z.
namespace Cast {

void AddRiderLineUp(Object& parent);
void AddDogLineUp(Object& parent);

/// Scenes that show one row from close by.
void BuildRiderGallery();
void BuildDogGallery();

}  // namespace Cast
}  // namespace Kestrune
