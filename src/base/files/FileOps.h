// File and folder operations around the data files.
#pragma once
