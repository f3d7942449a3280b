// Subcommands over the psychomatrix, compatibility, celebrity and pet calculators.
