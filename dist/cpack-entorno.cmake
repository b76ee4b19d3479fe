# Read by cpack before it packs. The letter pictures have accented names
# (Á.bmp, Ñ.bmp), which the archive writer can only read under a UTF-8
# locale; a minimal system (a container, a fresh server) may have none set.
set(ENV{LC_ALL} C.UTF-8)
