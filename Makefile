# The two commands of a new user: `make run` and `make test`.
# Also: `make build`, `make gallery`, `make bench`, `make sanitize`, `make fuzz`, `make format`.

BUILD      ?= build
BENCHBUILD ?= build-bench
SANBUILD   ?= build-asan
FULLSANBUILD ?= build-sanitize
FUZZBUILD  ?= build-fuzz
FUZZTIME   ?= 60
BENCH_RUNS ?= 1
BENCH_CPUS ?=
UNITY      ?= ON
JOBS       ?= $(shell nproc)
# WERROR=ON: a warning of the compiler or of moc fails the build (ZK_WERROR).
# `make test` and CI set it; a build folder keeps the last value until
# WERROR is given again (`make build WERROR=OFF` while a change is under way).
WERROR     ?=
export CCACHE_BASEDIR := $(CURDIR)

CMAKE_FLAGS = -G Ninja -DCMAKE_UNITY_BUILD=$(UNITY) -DCMAKE_UNITY_BUILD_BATCH_SIZE=16

.PHONY: run test build deps configure gallery bench sanitize sanitize-build fuzz format clean

deps:
	@scripts/install-deps.sh

# Configures the folder $(1) anew when WERROR is given and differs from its setting.
werror_setzen = $(if $(WERROR),@grep -qx 'ZK_WERROR:BOOL=$(WERROR)' $(1)/CMakeCache.txt || cmake -S . -B $(1) -DZK_WERROR=$(WERROR))

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Test -DZK_WERROR=$(or $(WERROR),OFF)

configure: deps $(BUILD)/build.ninja
	$(call werror_setzen,$(BUILD))

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	scripts/run.sh $(BUILD)

# The tests of both builds in one CTest run (cmake/ZkMoreTests.cmake); both
# built with WERROR=ON, so that a new warning fails.
test: WERROR = ON
test: build sanitize-build
	cd $(BUILD) && ZK_MORE_TESTS=$(abspath $(SANBUILD)) ctest --output-on-failure -j $(JOBS)

# A picture of every window at the zooms 1.0, 1.1 and 1.2, with what the
# layout audit found: $(BUILD)/gallery/index.html.
gallery: configure
	cmake --build $(BUILD) -j $(JOBS) --target shell_ui_window_audit
	rm -rf $(BUILD)/gallery
	QT_QPA_PLATFORM=offscreen $(BUILD)/src/shell/ui/shell_ui_window_audit --gallery $(BUILD)/gallery

# The whole tree under AddressSanitizer and UBSan (ZK_SANITIZE_ALL): every
# library, window and test binary, then all tests and the gallery
# (scripts/sanitize-gallery.sh) with the sanitizers' default options and the
# suppressions of the system libraries' own findings (tools/sanitize/). Its
# own folder; `make test` keeps to the small sanitizer build below.
sanitize: deps
	@test -f $(FULLSANBUILD)/build.ninja || cmake -S . -B $(FULLSANBUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Test -DZK_SANITIZE_ALL=ON
	cmake --build $(FULLSANBUILD) -j $(JOBS)
	cd $(FULLSANBUILD) && ctest --output-on-failure -j $(JOBS)
	scripts/sanitize-gallery.sh $(FULLSANBUILD)

# The small sanitizer build of `make test`: the storage, codec and reader
# tests once more under AddressSanitizer and UBSan.
sanitize-build: deps
	@test -f $(SANBUILD)/build.ninja || cmake -S . -B $(SANBUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Test -DZK_SANITIZE=ON -DZK_WERROR=$(or $(WERROR),OFF)
	$(call werror_setzen,$(SANBUILD))
	cmake --build $(SANBUILD) -j $(JOBS)

# The storage, RTF, formula, carrier, A 2063, exchange text, cooperative-file and vCard fuzz targets under libFuzzer, ASan and UBSan (clang),
# each for FUZZTIME seconds on its seed corpus. New inputs go to working
# corpora in the build folder, so fuzz/corpus/ stays as committed; a crash,
# hang or leak is written to $(FUZZBUILD)/fuzz/artifacts/ and fails the target.
fuzz: deps
	@test -f $(FUZZBUILD)/build.ninja || cmake -S . -B $(FUZZBUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Test \
	    -DCMAKE_CXX_COMPILER=clang++ -DZK_FUZZ=ON -DZK_BUILD_TESTS=OFF
	cmake --build $(FUZZBUILD) -j $(JOBS) --target record_file_fuzz rtf_fuzz formula_fuzz carrier_fuzz a2063_fuzz exchange_text_fuzz cooperative_fuzz vcard_fuzz
	mkdir -p $(FUZZBUILD)/fuzz/corpus $(FUZZBUILD)/fuzz/corpus-rtf $(FUZZBUILD)/fuzz/corpus-formula $(FUZZBUILD)/fuzz/corpus-carrier $(FUZZBUILD)/fuzz/corpus-a2063 $(FUZZBUILD)/fuzz/corpus-exchange-text $(FUZZBUILD)/fuzz/corpus-cooperative $(FUZZBUILD)/fuzz/corpus-vcard $(FUZZBUILD)/fuzz/artifacts
	$(FUZZBUILD)/fuzz/record_file_fuzz -max_total_time=$(FUZZTIME) -timeout=10 -print_final_stats=1 \
	    -artifact_prefix=$(abspath $(FUZZBUILD))/fuzz/artifacts/ \
	    $(FUZZBUILD)/fuzz/corpus fuzz/corpus/record_file
	QT_QPA_PLATFORM=offscreen $(FUZZBUILD)/fuzz/rtf_fuzz -max_total_time=$(FUZZTIME) -timeout=10 -print_final_stats=1 \
	    -artifact_prefix=$(abspath $(FUZZBUILD))/fuzz/artifacts/rtf- \
	    $(FUZZBUILD)/fuzz/corpus-rtf fuzz/corpus/rtf
	$(FUZZBUILD)/fuzz/formula_fuzz -max_total_time=$(FUZZTIME) -timeout=10 -print_final_stats=1 \
	    -artifact_prefix=$(abspath $(FUZZBUILD))/fuzz/artifacts/formula- \
	    $(FUZZBUILD)/fuzz/corpus-formula fuzz/corpus/formula
	$(FUZZBUILD)/fuzz/carrier_fuzz -max_total_time=$(FUZZTIME) -timeout=10 -print_final_stats=1 \
	    -artifact_prefix=$(abspath $(FUZZBUILD))/fuzz/artifacts/carrier- \
	    $(FUZZBUILD)/fuzz/corpus-carrier fuzz/corpus/carrier
	$(FUZZBUILD)/fuzz/a2063_fuzz -max_total_time=$(FUZZTIME) -timeout=10 -print_final_stats=1 \
	    -artifact_prefix=$(abspath $(FUZZBUILD))/fuzz/artifacts/a2063- \
	    $(FUZZBUILD)/fuzz/corpus-a2063 fuzz/corpus/a2063
	$(FUZZBUILD)/fuzz/exchange_text_fuzz -max_total_time=$(FUZZTIME) -timeout=10 -print_final_stats=1 \
	    -artifact_prefix=$(abspath $(FUZZBUILD))/fuzz/artifacts/exchange-text- \
	    $(FUZZBUILD)/fuzz/corpus-exchange-text fuzz/corpus/exchange_text
	$(FUZZBUILD)/fuzz/cooperative_fuzz -max_total_time=$(FUZZTIME) -timeout=10 -print_final_stats=1 \
	    -artifact_prefix=$(abspath $(FUZZBUILD))/fuzz/artifacts/cooperative- \
	    $(FUZZBUILD)/fuzz/corpus-cooperative fuzz/corpus/cooperative
	$(FUZZBUILD)/fuzz/vcard_fuzz -max_total_time=$(FUZZTIME) -timeout=10 -print_final_stats=1 \
	    -artifact_prefix=$(abspath $(FUZZBUILD))/fuzz/artifacts/vcard- \
	    $(FUZZBUILD)/fuzz/corpus-vcard fuzz/corpus/vcard

bench: deps
	@test -f $(BENCHBUILD)/build.ninja || cmake -S . -B $(BENCHBUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Bench -DZK_BUILD_BENCH=ON -DZK_BUILD_TESTS=OFF
	cmake --build $(BENCHBUILD) -j $(JOBS)
	BENCH_RUNS=$(BENCH_RUNS) BENCH_CPUS=$(BENCH_CPUS) scripts/bench.sh $(BENCHBUILD)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(BENCHBUILD) $(SANBUILD) $(FULLSANBUILD) $(FUZZBUILD)
