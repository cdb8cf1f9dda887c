// Rich-text codec.
