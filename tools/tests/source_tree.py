"""Writing the small source trees the tests of the checks run on."""
import os


def write_tree(src, files):
    """Writes each text of files (path relative to src -> text) below src."""
    for rel, text in files.items():
        path = os.path.join(src, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as fh:
            fh.write(text)
