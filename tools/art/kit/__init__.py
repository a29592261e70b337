"""The art kit: one palette, one figure and one projection, from which every scene and comic is composed."""
