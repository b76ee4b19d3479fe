// The 2x pictures, :/arte/<name>@2x.png, are compiled in (the artwork's build
// makes them a resource file of their own) but registered only when first
// asked for: a 1x screen never reads a page of them, nor of their index, which
// Qt reads for every picture looked up while it is registered.
#pragma once

namespace plataforma {

// Registers them; once, whoever calls it first.
void RegistrarDobles();

}  // namespace plataforma
