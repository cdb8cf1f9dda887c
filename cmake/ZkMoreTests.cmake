# Read by CTest in the main build folder (TEST_INCLUDE_FILES): when
# ZK_MORE_TESTS names another build folder (`make test` names the sanitizer
# build's), its tests join this run, so one `ctest -j` runs both sets side by
# side and ends with one summary.
if(DEFINED ENV{ZK_MORE_TESTS} AND EXISTS "$ENV{ZK_MORE_TESTS}/CTestTestfile.cmake")
  subdirs("$ENV{ZK_MORE_TESTS}")
endif()
