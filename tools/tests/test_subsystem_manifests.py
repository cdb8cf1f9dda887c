#!/usr/bin/env python3
"""The build's manifest logic (cmake/ZkSubsystems.cmake) on a small tree
(subsystems_fixture/): a throw-away subsystem folder with its manifest is
picked up with no other file changed (its libraries are added, its layers,
registration, gallery and benchmark stand in the generated lists), and a
subsystem folder without its manifest fails the configure step.

Run with the cmake to use in CMAKE (the build passes its own)."""
import os
import shutil
import subprocess
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
FIXTURE = os.path.join(HERE, 'subsystems_fixture')
CMAKE = os.environ.get('CMAKE', 'cmake')
LOGIC = ['ZkSubsystems.cmake', 'SubsystemList.cpp.in', 'GalleryList.cpp.in']


class Tree:
    """A temporary copy of the fixture with the build's manifest logic."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix='zk-manifests-')
        self.src = os.path.join(self.dir, 'tree')
        shutil.copytree(FIXTURE, self.src, ignore=shutil.ignore_patterns('probe'))
        os.makedirs(os.path.join(self.src, 'cmake'))
        for name in LOGIC:
            shutil.copy(os.path.join(ROOT, 'cmake', name), os.path.join(self.src, 'cmake', name))
        shutil.move(os.path.join(self.src, 'layers.txt'), os.path.join(self.src, 'cmake', 'layers.txt'))
        self.build = os.path.join(self.dir, 'build')

    def add_probe(self, manifest=True):
        target = os.path.join(self.src, 'src', 'probe')
        shutil.copytree(os.path.join(FIXTURE, 'probe'), target)
        if not manifest:
            os.remove(os.path.join(target, 'subsystem.cmake'))

    def configure(self):
        done = subprocess.run([CMAKE, '-S', self.src, '-B', self.build],
                              capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr

    def out(self, name):
        with open(os.path.join(self.build, 'out', name), encoding='utf-8') as fh:
            return fh.read()

    def remove(self):
        shutil.rmtree(self.dir, ignore_errors=True)


class Manifests(unittest.TestCase):
    def setUp(self):
        self.tree = Tree()

    def tearDown(self):
        self.tree.remove()

    def test_a_new_subsystem_folder_is_picked_up(self):
        rc, log = self.tree.configure()
        self.assertEqual(rc, 0, log)
        self.assertNotIn('probe', self.tree.out('SubsystemList.cpp'))

        self.tree.add_probe()
        rc, log = self.tree.configure()
        self.assertEqual(rc, 0, log)
        self.assertEqual(self.tree.out('libraries.txt').split(),
                         ['base_core', 'alpha_core', 'alpha_ui', 'probe_core', 'probe_ui', 'probe_gallery'])
        layers = self.tree.out('layers.txt').splitlines()
        for line in ['base/core             0', 'alpha/ui 4', 'probe/core 2', 'probe/ui 4', 'probe/gallery 4']:
            self.assertIn(line, layers)
        registration = self.tree.out('SubsystemList.cpp')
        self.assertIn('#include "probe/ui/ProbeAnmelden.h"', registration)
        self.assertIn('{"alpha", &AlphaAnmelden, nullptr},', registration)
        self.assertIn('{"probe", &ProbeAnmelden, &ProbeVerbinden},', registration)
        gallery = self.tree.out('GalleryList.cpp')
        self.assertIn('#include "probe/gallery/ProbeGalerie.h"', gallery)
        self.assertIn('{"probe", &ProbeGalerie},', gallery)
        self.assertEqual(self.tree.out('links.txt').splitlines(),
                         ['shell: alpha_ui;probe_ui', 'gallery: probe_gallery', 'bench: bench/probe'])

    def test_a_subsystem_folder_without_its_manifest_fails(self):
        self.tree.add_probe(manifest=False)
        rc, log = self.tree.configure()
        self.assertNotEqual(rc, 0, log)
        self.assertIn('src/probe is a subsystem folder without its manifest', ' '.join(log.split()))


if __name__ == '__main__':
    unittest.main()
